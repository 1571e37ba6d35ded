/*
 * Exercises the file helpers on real files in a temporary folder: joining paths, reading and
 * writing whole files, setting bad ones aside, deleting, and finding the data folder. Beyond the
 * results, the tests look at what is left on disk and what is logged. The data folder tests
 * redirect an environment variable or the engine's settings, so they stay inside the temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"

namespace spindrop {
namespace {

namespace fs = std::filesystem;

// Separators on both sides of the joint shrink to one, but a leading slash that makes a path
// absolute survives, as in "/" with "x.dat". An empty first part adds no separator, and an empty
// second part drops the trailing one.
TEST(FilesCombine, JoinsWithExactlyOneSeparator) {
  struct Case {
    const char* a;
    const char* b;
    const char* joined;
  };
  const Case cases[] = {
      {"data", "Weapons.json", "data/Weapons.json"},
      {"data/", "Weapons.json", "data/Weapons.json"},
      {"data", "/Weapons.json", "data/Weapons.json"},
      {"data//", "//Weapons.json", "data/Weapons.json"},
      {"/home/p/.local/share", "spindrop/x.dat", "/home/p/.local/share/spindrop/x.dat"},
      {"/", "x.dat", "/x.dat"},
      {"", "x.dat", "x.dat"},
      {"", "/x.dat", "/x.dat"},
      {"data", "", "data"},
      {"data/", "", "data"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Files::Combine(c.a, c.b), c.joined) << '"' << c.a << "\" + \"" << c.b << '"';
}

class FilesTest : public testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(FilesTest, WritesAndReadsWholeFiles) {
  const std::string path = dir_.File("Interval.dat");
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  const std::string bytes("\x00\x01\xff binary\n", 11);
  ASSERT_TRUE(Files::WriteAll(path, bytes));
  EXPECT_EQ(Files::ReadAll(path, kAnySize), bytes);

  // A shorter text over a longer one shows that no tail of the old content remains.
  ASSERT_TRUE(Files::WriteAll(path, "shorter"));
  EXPECT_EQ(Files::ReadAll(path, kAnySize), "shorter");
  ASSERT_TRUE(Files::WriteAll(path, ""));
  // An empty file reads as an empty string, which differs from the empty optional a failed read
  // returns.
  EXPECT_EQ(Files::ReadAll(path, kAnySize), "");
  // Only the target is left behind: no temporary files.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

// Rewriting what the file holds would cost two syncs and change nothing: the
// file stays the one it was. A change of the same size is still written.
TEST_F(FilesTest, AWriteOfTheBytesTheFileHoldsLeavesItAlone) {
  const std::string path = dir_.File("Weapons.json");
  // A write that goes through puts a new file in the target's place, so the inode number tells a
  // rewrite from a write that was skipped.
  const auto inode = [&] {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
  };
  ASSERT_TRUE(Files::WriteAll(path, "[1,2]"));
  const auto written = inode();
  ASSERT_TRUE(Files::WriteAll(path, "[1,2]"));
  EXPECT_EQ(inode(), written);
  // The same length with one byte changed: comparing sizes alone would miss it.
  ASSERT_TRUE(Files::WriteAll(path, "[1,3]"));
  EXPECT_NE(inode(), written);
  EXPECT_EQ(Files::ReadAll(path, kAnySize), "[1,3]");
}

// A file past the cap costs no memory: a huge one is refused by its size, an
// endless one once the cap is passed.
TEST_F(FilesTest, ReadsStopAtTheirCap) {
  const std::string huge = dir_.File("daily.dat");
  { std::ofstream(huge) << "x"; }
  // The value is made 64 bits wide before the shift, as 3 << 30 does not fit in a 32-bit int. The
  // result is 3 GiB.
  fs::resize_file(huge, std::uintmax_t{3} << 30);  // sparse: nothing is written
  std::string whyNot;
  EXPECT_FALSE(Files::ReadAll(huge, 4096, &whyNot));
  EXPECT_EQ(whyNot, "it holds more than 4096 bytes");
  // A device reports no useful size, so this read can only stop by counting the bytes it receives.
  EXPECT_FALSE(Files::ReadAll("/dev/zero", 4096, &whyNot));
  EXPECT_EQ(whyNot, "it holds more than 4096 bytes");

  // The cap itself is allowed: 4096 bytes pass a cap of 4096, and one more would not.
  const std::string exact = dir_.File("exact");
  ASSERT_TRUE(Files::WriteAll(exact, std::string(4096, 'y')));
  EXPECT_EQ(Files::ReadAll(exact, 4096), std::string(4096, 'y'));
}

TEST_F(FilesTest, FailuresReportFalseOrNothingAndLogOneLineWithPathAndReason) {
  const std::string inMissingFolder = dir_.File("missing/Weapons.json");
  const std::string noSuchFile = ": No such file or directory";
  struct Case {
    std::function<bool()> fails;
    std::string line;
  };
  // A failed write names the temporary file, the target's name with the process id added, because
  // that is the file it could not open. Deleting is for files, so a folder is refused and stays.
  const Case cases[] = {
      {[&] { return !Files::WriteAll(inMissingFolder, "x"); },
       "[error] Cannot write " + inMissingFolder + ".tmp-" + std::to_string(::getpid()) +
           noSuchFile},
      {[&] { return !Files::ReadAll(inMissingFolder, kAnySize); },
       "[error] Cannot read " + inMissingFolder + noSuchFile},
      {[&] { return !Files::ReadAll(dir_.path(), kAnySize); },  // a folder is no file
       "[error] Cannot read " + dir_.path() + ": Is a directory"},
      {[&] { return !Files::SetAsideBad(inMissingFolder); },
       "[error] Cannot set aside " + inMissingFolder + " as " + inMissingFolder + ".bad" +
           noSuchFile},
      {[&] { return !Files::Delete(dir_.path()); },
       "[error] Cannot delete " + dir_.path() + ": Is a directory"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps earlier lines out, and comparing the whole list proves
    // that exactly one line was logged.
    LogCapture log;
    EXPECT_TRUE(c.fails()) << c.line;
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
  }
}

TEST_F(FilesTest, ExistsOnlyForFiles) {
  const std::string path = dir_.File("Weapons.json");
  EXPECT_FALSE(Files::Exists(path));
  ASSERT_TRUE(Files::WriteAll(path, "[]"));
  EXPECT_TRUE(Files::Exists(path));
  EXPECT_FALSE(Files::Exists(dir_.path()));
}

TEST_F(FilesTest, DeleteTreatsAMissingFileAsDone) {
  const std::string path = dir_.File("Daily.dat");
  ASSERT_TRUE(Files::WriteAll(path, "x"));
  EXPECT_TRUE(Files::Delete(path));
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_TRUE(Files::Delete(path));
}

TEST_F(FilesTest, SetAsideBadKeepsTheFileBesideItselfAndEveryOlderOne) {
  const std::string path = dir_.File("Weapons.json");
  // Each round leaves another broken file at the same path, so the name must move on to the next
  // free one: .bad, then .bad2, then .bad3.
  for (const char* kept : {".bad", ".bad2", ".bad3"}) {
    ASSERT_TRUE(Files::WriteAll(path, std::string("{broken") + kept));
    std::string keptAs;
    EXPECT_TRUE(Files::SetAsideBad(path, &keptAs));
    EXPECT_EQ(keptAs, path + kept);
    EXPECT_FALSE(Files::Exists(path));
  }
  // Read only after all three rounds, so a later one that overwrote an older copy would be
  // noticed.
  for (const char* kept : {".bad", ".bad2", ".bad3"})
    EXPECT_EQ(Files::ReadAll(path + kept, kAnySize), std::string("{broken") + kept);
}

// Points the platform's data folder lookup at a temporary folder for one test.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& folder) {
    // Copied into a string at once, since the pointer from getenv may not outlive the setenv that
    // follows.
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~ScopedDataHome() {
    if (old_)
      ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

 private:
  // Empty when the variable was not set at all, which is restored by unsetting it and not by
  // setting an empty value.
  std::optional<std::string> old_;
};

TEST_F(FilesTest, DefaultDataFolderIsTheUsersPrivateFolderWithoutTrailingSlash) {
  ScopedDataHome home(dir_.path());
  const std::string folder = DefaultDataFolder();
  EXPECT_EQ(folder, dir_.File("Spindrop/Spindrop"));
  // The temporary folder started out empty, so asking for the default folder also creates it.
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(FilesTest, PersistentDataPathIsTheEnginesFolderMadeIfMissing) {
  // Neither level exists yet, so the parent folder has to be made too.
  const std::string folder = dir_.File("nested/data");
  EngineSettings settings;
  settings.dataDir = folder;
  settings.memoryPrefs = true;
  Engine engine(settings);
  EXPECT_EQ(Files::PersistentDataPath(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(FilesTest, PersistentDataPathFallsBackToTheDefaultFolder) {
  // Must come before the engine, which has no dataDir here; otherwise the lookup would reach the
  // real user's folder. It is also destroyed after the engine, so the redirect lasts as long as
  // the engine does.
  ScopedDataHome home(dir_.path());
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  EXPECT_EQ(Files::PersistentDataPath(), DefaultDataFolder());
}

}  // namespace
}  // namespace spindrop
