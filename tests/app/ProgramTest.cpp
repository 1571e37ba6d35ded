/*
 * Runs the built game as a child process and judges it from outside: by exit code, by what it
 * prints and by the files it leaves in its data folder. Each binary test owns a fresh folder,
 * where RunBinary puts both output streams and ReadFile picks them up. The next run overwrites
 * those two files, so they must be read before it starts. The last test instead calls RunProgram
 * in the test's own process.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "AppTestScene.h"
#include "app/Program.h"
#include "platform/services/EventLogFile.h"
#include "platform/storage/InstanceLock.h"
#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

// A missing file reads as an empty string, not an error, so it shows up as a mismatch in the
// caller's expectation.
std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path).rdbuf();
  return contents.str();
}

// Runs the real program with the arguments; its output lands in the folder.
int RunBinary(const TempFolder& folder, const std::string& args, const std::string& prefix = "") {
  // Must be set, as a null pointer cannot be joined to a string; the fixture's SetUp skips the
  // test when it is not.
  const char* binary = std::getenv("SPINDROP_BINARY");
  // The shell splits args into words, so callers put quotes round the paths in it. The prefix is
  // pasted on as it stands and needs its own trailing space.
  const std::string command = prefix + "'" + binary + "' " + args + " >'" + (folder / "out.txt") +
                              "' 2>'" + (folder / "err.txt") + "'";
  const int status = std::system(command.c_str());
  // system() returns a wait status, not the exit code: on Linux an exit code of 2 arrives as 512.
  // A run that did not exit normally gives -1, which no exit code (0 to 255) can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProgramBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SPINDROP_BINARY")) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  }
  TempFolder folder_;
};

TEST_F(ProgramBinaryTest, HeadlessRunWritesTheReport) {
  const std::string report = folder_ / "report.json";
  const int code = RunBinary(folder_, "--headless --frames 30 --seed 5 --data-dir '" +
                                          (folder_ / "data") + "' --report '" + report + "'");
  ASSERT_EQ(code, 0) << ReadFile(folder_ / "err.txt");
  const auto json = nlohmann::json::parse(ReadFile(report));
  EXPECT_EQ(json["frames"], 30);
  // 30 frames of 1/30 s add up to one second; the tolerance takes the rounding of the sum.
  EXPECT_NEAR(json["simulatedSeconds"].get<double>(), 1.0, 1e-4);
  EXPECT_EQ(json["seed"], 5);
  EXPECT_FALSE(json["scene"].get<std::string>().empty());
  EXPECT_TRUE(json["counters"].is_object() && json["game"].is_object() &&
              json["prefs"].is_object());
  EXPECT_THAT(ReadFile(folder_ / "out.txt"), HasSubstr("spindrop: 30 frames"));
}

TEST_F(ProgramBinaryTest, BadFlagExitsTwoNamingIt) {
  EXPECT_EQ(RunBinary(folder_, "--headless --frames 3 --bogus"), 2);
  EXPECT_THAT(ReadFile(folder_ / "err.txt"), HasSubstr("--bogus"));
}

TEST_F(ProgramBinaryTest, UnreadablePreferenceDatabaseFailsAndIsKept) {
  std::filesystem::create_directories(folder_ / "data");
  const std::string database = folder_ / "data/prefs.db";
  std::ofstream(database) << "not a database, but the player's file all the same";
  EXPECT_EQ(RunBinary(folder_, "--headless --frames 3 --data-dir '" + (folder_ / "data") + "'"), 1);
  EXPECT_EQ(ReadFile(folder_ / "err.txt"), "spindrop: cannot open the preference store " +
                                               database + ": file is not a database\n");
  EXPECT_EQ(ReadFile(database), "not a database, but the player's file all the same");
}

TEST_F(ProgramBinaryTest, WithoutADisplayRunsHeadlessAndSaysSo) {
  const std::string dataDir = folder_ / "data";
  // No --headless here. env drops both display variables for the child only, so a desktop gives
  // the same result as a machine without one.
  ASSERT_EQ(RunBinary(folder_, "--frames 3 --data-dir '" + dataDir + "'",
                      "env -u DISPLAY -u WAYLAND_DISPLAY "),
            0)
      << ReadFile(folder_ / "err.txt");
  EXPECT_THAT(ReadFile(folder_ / "out.txt"),
              ::testing::StartsWith("spindrop: no display found, running headless with the autoplayer\n"
                                    "spindrop: 3 frames"));
}

// Every file of the folder with its contents.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Does not descend into subfolders. The map sorts by name, so the order the directory gives does
  // not matter when two listings are compared.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadFile(entry.path().string());
  return files;
}

// A copy of the game playing on, started by the test and stopped where it
// stands (still holding everything it holds) once its preferences exist.
class RunningCopy {
 public:
  // Spawns the binary directly and not through a shell, so pid_ is the game itself and signals
  // reach it. If prefs.db has not appeared after 20 s the copy is stopped all the same, so the
  // caller checks for the file.
  explicit RunningCopy(const std::string& dataDir) {
    const std::string binary = std::getenv("SPINDROP_BINARY");
    const std::vector<std::string> args = {binary,  "--headless", "--quiet", "--seconds",
                                           "86400", "--data-dir", dataDir};
    std::vector<char*> argv;
    // The pointers lead into args, which must stay unchanged until the spawn is done.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawn reports failure by its return value and may leave the pid unspecified, hence the
    // reset to 0.
    if (::posix_spawn(&pid_, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&quiet);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pid_ && !std::filesystem::exists(dataDir + "/prefs.db") &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // SIGSTOP cannot be caught, so the copy freezes with its files open and its locks held. The
    // test of pid_ matters: kill with 0 would stop the test's own process group.
    if (pid_) ::kill(pid_, SIGSTOP);
  }
  // SIGKILL ends even a stopped process, and the wait returns once it is gone, so the next run
  // finds its locks released.
  ~RunningCopy() {
    if (!pid_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ != 0; }

 private:
  pid_t pid_ = 0;
};

TEST_F(ProgramBinaryTest, ASecondCopyOnTheSameFolderIsRefusedAndTouchesNothing) {
  const std::string dataDir = folder_ / "data";
  std::map<std::string, std::string> before;
  {
    RunningCopy first(dataDir);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(std::filesystem::exists(dataDir + "/prefs.db"));
    before = Contents(dataDir);

    EXPECT_EQ(RunBinary(folder_, "--headless --frames 3 --data-dir '" + dataDir + "'"), 1);
    const std::string refusal = "spindrop: the game is already running on the data folder " +
                                dataDir + "; this copy exits and leaves it alone\n";
    EXPECT_EQ(ReadFile(folder_ / "err.txt"), refusal);
    std::map<std::string, std::string> after = Contents(dataDir);
    // erase returns how many entries it removed: 1 proves that the request file was written, and
    // without it the listing must equal the one taken before.
    EXPECT_EQ(after.erase(InstanceLock::kShowRequestFile), 1u)
        << "the running copy is asked to show";
    EXPECT_EQ(after, before);
  }
  // The lock went with the killed copy; the next start takes the folder over.
  ASSERT_EQ(RunBinary(folder_, "--headless --frames 3 --data-dir '" + dataDir + "'"), 0)
      << ReadFile(folder_ / "err.txt");
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/" + InstanceLock::kShowRequestFile))
      << "a request nobody took is not left for later";
}

// A run schedules the reminder the way the daily-rewards window does; a
// later listing prints it as fire time, title and text.
TEST_F(ProgramBinaryTest, ListNotificationsPrintsTheScheduledReminder) {
  const std::string data = "--data-dir '" + (folder_ / "data") + "'";
  ASSERT_EQ(RunBinary(folder_, "--list-notifications " + data), 0) << ReadFile(folder_ / "err.txt");
  EXPECT_EQ(ReadFile(folder_ / "out.txt"), "No notifications are scheduled.\n");

  const std::string script = folder_ / "remind.script";
  std::ofstream(script) << "call NotificationManager.SendGetDailyRewardNotification 3600\n";
  // The run sets the reminder between this reading and the one after it, so the fire time must lie
  // between earliest and latest.
  const std::string earliest = DateTimeText(LocalClock::Now().AddSeconds(3600));
  ASSERT_EQ(RunBinary(folder_, "--headless --quiet --frames 2 --script '" + script + "' " + data),
            0)
      << ReadFile(folder_ / "err.txt");
  const std::string latest = DateTimeText(LocalClock::Now().AddSeconds(3600));

  ASSERT_EQ(RunBinary(folder_, "--list-notifications " + data), 0) << ReadFile(folder_ / "err.txt");
  const std::string listing = ReadFile(folder_ / "out.txt");
  const std::string rest =
      "  Ежедневная награда!  У Вас готова ежедневная награда. Не забудь её "
      "взять пока она не изчезла!\n";
  ASSERT_EQ(listing.size(), earliest.size() + rest.size()) << listing;
  const std::string fireTime = listing.substr(0, earliest.size());
  // Compared as text, which agrees with time order as long as DateTimeText writes fixed-width
  // fields from the largest unit down.
  EXPECT_GE(fireTime, earliest);
  EXPECT_LE(fireTime, latest);
  EXPECT_EQ(listing.substr(earliest.size()), rest);
}

TEST_F(ProgramBinaryTest, ListNotificationsReportsAnUnusableScheduleAndKeepsIt) {
  std::filesystem::create_directories(folder_ / "data");
  std::ofstream(folder_ / "data/notifications.json") << "{ not json";
  // An unusable schedule does not fail the listing: standard output reads as for an empty one and
  // the complaint goes to standard error.
  ASSERT_EQ(RunBinary(folder_, "--list-notifications --data-dir '" + (folder_ / "data") + "'"), 0);
  EXPECT_EQ(ReadFile(folder_ / "out.txt"), "No notifications are scheduled.\n");
  EXPECT_THAT(ReadFile(folder_ / "err.txt"), HasSubstr("is unusable"));
  EXPECT_THAT(ReadFile(folder_ / "err.txt"),
              HasSubstr("kept as " + (folder_ / "data/notifications.json.bad")));
  EXPECT_EQ(ReadFile(folder_ / "data/notifications.json.bad"), "{ not json");
}

TEST(ProgramTest, DataFolderThatCannotBeMadeFailsWithOneLine) {
  TempFolder folder;
  std::ofstream(folder / "file") << "mine";
  // Two ways to run into a plain file: as the data folder itself and as the parent of it.
  for (const std::string& dataDir : {folder / "file", folder / "file/sub"}) {
    const std::string arg = "--data-dir=" + dataDir;
    const char* argv[] = {"spindrop", "--headless", "--frames", "1", arg.c_str()};
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(5, argv, out, err), 1);
    EXPECT_EQ(err.str(), "spindrop: cannot use data folder " + dataDir + ": Not a directory\n");
    EXPECT_EQ(ReadFile(folder / "file"), "mine");
  }
}

}  // namespace
}  // namespace spindrop
