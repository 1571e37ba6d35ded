#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AppTestScene.h"
#include "app/Program.h"
#include "platform/services/EventLogFile.h"
#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path).rdbuf();
  return contents.str();
}

// Runs the real program with the arguments; its output lands in the folder.
int RunBinary(const TempFolder& folder, const std::string& args, const std::string& prefix = "") {
  const char* binary = std::getenv("SPINDROP_BINARY");
  const std::string command = prefix + "'" + binary + "' " + args + " >'" + (folder / "out.txt") +
                              "' 2>'" + (folder / "err.txt") + "'";
  const int status = std::system(command.c_str());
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
  ASSERT_EQ(RunBinary(folder_, "--frames 3 --data-dir '" + dataDir + "'",
                      "env -u DISPLAY -u WAYLAND_DISPLAY "),
            0)
      << ReadFile(folder_ / "err.txt");
  EXPECT_THAT(ReadFile(folder_ / "out.txt"),
              ::testing::StartsWith("spindrop: no display found, running headless with the autoplayer\n"
                                    "spindrop: 3 frames"));
}

// A run schedules the reminder the way the daily-rewards window does; a
// later listing prints it as fire time, title and text.
TEST_F(ProgramBinaryTest, ListNotificationsPrintsTheScheduledReminder) {
  const std::string data = "--data-dir '" + (folder_ / "data") + "'";
  ASSERT_EQ(RunBinary(folder_, "--list-notifications " + data), 0) << ReadFile(folder_ / "err.txt");
  EXPECT_EQ(ReadFile(folder_ / "out.txt"), "No notifications are scheduled.\n");

  const std::string script = folder_ / "remind.script";
  std::ofstream(script) << "call NotificationManager.SendGetDailyRewardNotification 3600\n";
  const std::string earliest = DateTimeText(LocalClock::Now().AddSeconds(3600));
  ASSERT_EQ(RunBinary(folder_, "--headless --quiet --frames 2 --script '" + script + "' " + data), 0)
      << ReadFile(folder_ / "err.txt");
  const std::string latest = DateTimeText(LocalClock::Now().AddSeconds(3600));

  ASSERT_EQ(RunBinary(folder_, "--list-notifications " + data), 0) << ReadFile(folder_ / "err.txt");
  const std::string listing = ReadFile(folder_ / "out.txt");
  const std::string rest = "  Ежедневная награда!  У Вас готова ежедневная награда. Не забудь её "
                           "взять пока она не изчезла!\n";
  ASSERT_EQ(listing.size(), earliest.size() + rest.size()) << listing;
  const std::string fireTime = listing.substr(0, earliest.size());
  EXPECT_GE(fireTime, earliest);
  EXPECT_LE(fireTime, latest);
  EXPECT_EQ(listing.substr(earliest.size()), rest);
}

TEST_F(ProgramBinaryTest, ListNotificationsReportsAnUnusableScheduleAndKeepsIt) {
  std::filesystem::create_directories(folder_ / "data");
  std::ofstream(folder_ / "data/notifications.json") << "{ not json";
  ASSERT_EQ(RunBinary(folder_, "--list-notifications --data-dir '" + (folder_ / "data") + "'"), 0);
  EXPECT_EQ(ReadFile(folder_ / "out.txt"), "No notifications are scheduled.\n");
  EXPECT_THAT(ReadFile(folder_ / "err.txt"), HasSubstr("is unusable"));
  EXPECT_EQ(ReadFile(folder_ / "data/notifications.json.bad"), "{ not json");
}

TEST(ProgramTest, DataFolderThatCannotBeMadeFailsWithOneLine) {
  TempFolder folder;
  std::ofstream(folder / "file") << "mine";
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
