/*
 * Checks that a file is replaced as a whole or not at all. Prepare writes the new content to a
 * temporary file beside the target, and Commit then puts it in the target's place, so until then
 * readers see the old content. The tests stop at different points of that path: killed after
 * Prepare, committed, abandoned, or never prepared. RemoveLeftovers clears what a killed run could
 * not remove itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/KilledChild.h"
#include "platform/TempDir.h"
#include "platform/common/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"

namespace spindrop {
namespace {

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Files::WriteAll(path_, kOld)); }

  static constexpr const char* kOld = "{\"weapons\": [\"old\"]}";
  TempDir dir_;
  // Declared after dir_ because members are initialised in that order and this one asks the
  // directory for a path.
  std::string path_ = dir_.File("Weapons.json");
  std::string new_ = std::string(1 << 20, 'n');  // large enough to need several writes
};

TEST_F(AtomicFileTest, RunKilledBeforeTheRenameLeavesTheOldFileWholeAndItsTemporaryFileGoesNextTime) {
  ASSERT_TRUE(RunInKilledChild([&] {
    auto* file = new AtomicFile(path_);  // never destroyed: the kill comes first
    // Ends the child with a failure code, so a failed Prepare is not taken for the intended kill.
    if (!file->Prepare(new_)) ::_exit(1);
  }));

  EXPECT_EQ(Files::ReadAll(path_, kAnySize), kOld);
  // What the killed run left: its whole temporary file, beside the target.
  size_t leftovers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    if (entry.path().filename().string().starts_with("Weapons.json.tmp-")) {
      ++leftovers;
      EXPECT_EQ(Files::ReadAll(entry.path().string(), kAnySize), new_);
    }
  EXPECT_EQ(leftovers, 1u);

  // The next start removes it, and nothing of a live writer or of anyone else.
  AtomicFile ours(dir_.File("time.dat"));
  // Prepared but not committed, so a temporary file of this running process is there during the
  // cleanup.
  ASSERT_TRUE(ours.Prepare("mine"));
  ASSERT_TRUE(Files::WriteAll(dir_.File("notes.tmp-draft"), "player's"));
  ASSERT_TRUE(Files::WriteAll(dir_.File("init.tmp-1"), "a live process's"));
  EXPECT_EQ(AtomicFile::RemoveLeftovers(dir_.path()), 1);
  // The four left are Weapons.json, the temporary file of ours, notes.tmp-draft and init.tmp-1.
  // The target time.dat was never committed and does not exist.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            4);
  EXPECT_TRUE(Files::Exists(ours.tempPath()));
}

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndLeavesNoTemporaryFile) {
  AtomicFile file(path_);
  ASSERT_TRUE(file.Prepare(new_));
  // Prepare alone must leave the target untouched.
  EXPECT_EQ(Files::ReadAll(path_, kAnySize), kOld);
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Files::ReadAll(path_, kAnySize), new_);
  EXPECT_FALSE(std::filesystem::exists(file.tempPath()));
}

TEST_F(AtomicFileTest, AbandonedWriteRemovesItsTemporaryFile) {
  std::string tempPath;
  {
    AtomicFile file(path_);
    ASSERT_TRUE(file.Prepare(new_));
    // Copied out because the object is gone by the time the path is checked.
    tempPath = file.tempPath();
    EXPECT_TRUE(std::filesystem::exists(tempPath));
  }
  EXPECT_FALSE(std::filesystem::exists(tempPath));
  EXPECT_EQ(Files::ReadAll(path_, kAnySize), kOld);
}

// The failure is reported by the return value and one log line, and the target keeps its content.
TEST_F(AtomicFileTest, CommitWithoutPrepareChangesNothing) {
  LogCapture log;
  AtomicFile file(path_);
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(Files::ReadAll(path_, kAnySize), kOld);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"[error] Cannot write " + path_ + ": nothing was prepared"});
}

}  // namespace
}  // namespace spindrop
