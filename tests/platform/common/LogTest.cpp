/*
 * Points the process-wide log at a temporary folder, writes through Debug and reads the file back.
 * Each test calls InitLogging itself, and the fixture's destructor undoes it, so no test inherits
 * another's log file. The cases cover levels, literal text, a folder that cannot be used, rotation
 * and capture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TempDir.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"

namespace spindrop {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogTest : public testing::Test {
 protected:
  // Later tests log to stderr again, as before any set-up.
  ~LogTest() override { InitLogging("", false); }
  // Members are destroyed after the destructor's body has run, so logging has already left this
  // folder when dir_ goes.
  TempDir dir_;
};

TEST_F(LogTest, LogFileInTheDataFolderKeepsEveryLevel) {
  InitLogging(dir_.path(), /*quiet=*/true);
  Debug::Log("INTERNET STATUS: NotReachable");
  Debug::LogWarning("low on stars");
  Debug::LogError("Weapons.json is not valid JSON");

  // Nothing flushes first: a line must be in the file once the call returns.
  const auto log = Files::ReadAll(dir_.File("spindrop.log"), kAnySize);
  ASSERT_TRUE(log);
  EXPECT_THAT(*log, HasSubstr("[info] INTERNET STATUS: NotReachable\n"));
  EXPECT_THAT(*log, HasSubstr("[warning] low on stars\n"));
  EXPECT_THAT(*log, HasSubstr("[error] Weapons.json is not valid JSON\n"));
}

TEST_F(LogTest, MessagesAreNotFormatStrings) {
  InitLogging(dir_.path(), /*quiet=*/true);
  Debug::Log("braces {} and {0} stay");
  EXPECT_THAT(*Files::ReadAll(dir_.File("spindrop.log"), kAnySize), HasSubstr("braces {} and {0} stay"));
}

TEST_F(LogTest, UnwritableFolderStillLogsToStderr) {
  // A plain file stands where a folder is expected, so no log can be created inside it.
  const std::string notAFolder = dir_.File("file");
  ASSERT_TRUE(Files::WriteAll(notAFolder, "x"));
  InitLogging(notAFolder, /*quiet=*/true);
  Debug::Log("still logging");
  EXPECT_THAT(*Files::ReadAll(notAFolder, kAnySize), Not(HasSubstr("still logging")));
}

TEST_F(LogTest, TheLogIsRotatedAtASizeKeepingTwoFiles) {
  InitLogging(dir_.path(), /*quiet=*/true);
  const std::string line(1000, 'l');
  for (int i = 0; i < 3000; ++i) Debug::Log(line);  // about 3 MB
  Debug::Log("the last line");
  EXPECT_THAT(*Files::ReadAll(dir_.File("spindrop.log"), kAnySize), HasSubstr("the last line"));
  // 3,000,000 bytes would fill almost three files of 1 MiB, so the oldest lines must have been
  // dropped for two to be enough.
  for (const char* name : {"spindrop.log", "spindrop.1.log"})
    EXPECT_LE(std::filesystem::file_size(dir_.File(name)), std::uintmax_t{1} << 20) << name;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("spindrop.2.log")));
}

TEST_F(LogTest, CaptureHoldsLinesAndThenGivesTheLogBack) {
  InitLogging(dir_.path(), /*quiet=*/true);
  {
    // The capture lasts for this block; its end must bring the file log back.
    LogCapture capture;
    Debug::LogWarning("captured");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"[warning] captured"});
  }
  Debug::Log("after the capture");
  const std::string log = *Files::ReadAll(dir_.File("spindrop.log"), kAnySize);
  EXPECT_THAT(log, Not(HasSubstr("captured")));
  EXPECT_THAT(log, HasSubstr("after the capture"));
}

}  // namespace
}  // namespace spindrop
