/*
 * Exercises timers whose save file is damaged, of another kind, badly named or blocked by a
 * folder. A timer reads its file while it is constructed, so the tests put the bytes or the folder
 * in place and open the log capture before they create the timer. They then compare the log, the
 * files on disk and the timer's own values, with the fixture's clock moved by hand where a payment
 * is expected.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/common/Log.h"
#include "timedrewards/DailyReward.h"
#include "timedrewards/TimeReward.h"
#include "timedrewards/TimedRewardTest.h"
#include "timedrewards/TimerFile.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using TimerFileTest = testing::TimedRewardTest;

// A complete record of the class a TimeReward reads. Its index is 1 while a fresh timer has 0, so
// a value taken over from a damaged copy of these bytes would show.
std::string SaveDateTimeBytes() {
  return BinaryFormatter::Serialize({"Assembly-CSharp",
                                     "Tovek.Time.SaveDateTime",
                                     {{"time", DateTime{1, DateTime::Kind::Local}}, {"index", 1}}});
}

TEST_F(TimerFileTest, AFileWithoutTheRecordIsKeptAsideAndTheTimerStartsFresh) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string whole = SaveDateTimeBytes();
  // The last two cases are near misses: an index with the right value but 64 bits wide, and a
  // whole record followed by 5000 extra bytes. Both must be turned down like plain garbage.
  const Case cases[] = {
      {"truncated", whole.substr(0, whole.size() - 6)},
      {"foreign", "{\"lastTime\": \"2024-03-05\"}"},
      {"empty", ""},
      {"another record class",
       BinaryFormatter::Serialize(
           {"Assembly-CSharp", "Tovek.Time.SaveDaily", {{"time", kStart}, {"dia", 3}}})},
      {"a member of another type",
       BinaryFormatter::Serialize({"Assembly-CSharp",
                                   "Tovek.Time.SaveDateTime",
                                   {{"time", kStart}, {"index", std::int64_t{1}}}})},
      {"far larger than any save", whole + std::string(5000, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The copy set aside by the previous case has to go, or the comparison below could find old
    // bytes.
    std::filesystem::remove(FilePath("time") + ".bad");
    Files::WriteAll(FilePath("time"), c.bytes);
    LogCapture log;
    const TimeReward timer("time", 60);

    EXPECT_EQ(Files::ReadAll(FilePath("time") + ".bad", kAnySize), c.bytes);
    ASSERT_THAT(log.lines(), SizeIs(1));
    EXPECT_THAT(log.lines()[0], HasSubstr("[warning] Timer file " + FilePath("time")));
    EXPECT_THAT(log.lines()[0], HasSubstr("kept as " + FilePath("time") + ".bad"));
    EXPECT_EQ(timer.lastTime, now);
    EXPECT_EQ(timer.index, 0);
    // The fresh start is also written back, so the original path holds a readable record again.
    EXPECT_EQ(ReadFile("time").Get<DateTime>("time"), now);
  }
}

TEST_F(TimerFileTest, TheLogLineSaysWhatIsWrong) {
  Files::WriteAll(FilePath("daily"), SaveDateTimeBytes());
  LogCapture log;
  const DailyReward timer("daily", 6);
  ASSERT_THAT(log.lines(), SizeIs(1));
  EXPECT_THAT(log.lines()[0], HasSubstr("does not hold a Tovek.Time.SaveDaily record (it holds a "
                                        "Tovek.Time.SaveDateTime record)"));
}

TEST_F(TimerFileTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
  const std::filesystem::path outside = std::filesystem::path(dir.path()).parent_path();
  // The explicit length keeps the zero byte and the x behind it; built from the bare literal, the
  // string would end after "nul".
  const std::string names[] = {"../escape", "sub/time", "..", "a\\b", std::string("nul\0x", 5)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LogCapture log;
    TimeReward timer(name, 5);
    timer.AddCallBack(Recorder());
    ASSERT_THAT(log.lines(), SizeIs(1));
    EXPECT_THAT(log.lines()[0], HasSubstr("[error] Timer name"));
    EXPECT_THAT(log.lines()[0], HasSubstr("refused"));
    // It still works, in memory.
    paid.clear();
    // Six seconds exceed the interval of five, so a single Check pays once, with index 0.
    Advance(6);
    timer.Check();
    EXPECT_THAT(paid, ElementsAre(0));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_FALSE(std::filesystem::exists(outside / "escape.dat"));
}

TEST_F(TimerFileTest, AFolderInThePlaceOfTheFileIsReportedOnce) {
  std::filesystem::create_directory(FilePath("time"));
  LogCapture log;
  TimeReward timer("time", 5);
  timer.AddCallBack(Recorder());
  // Each round passes the five-second interval again, which gives three payments but still one log
  // line.
  for (int i = 0; i < 3; ++i) {
    Advance(6);
    timer.Check();
  }
  ASSERT_THAT(log.lines(), SizeIs(1));
  EXPECT_THAT(log.lines()[0], HasSubstr("[error] Timer file " + FilePath("time") + " is not a file"));
  EXPECT_THAT(paid, SizeIs(3)) << "it still works, in memory";
}

TEST_F(TimerFileTest, EachTimerFileLiesInTheDataFolder) {
  const TimeReward timer("time", 5);
  EXPECT_EQ(TimerFile("time").path(), dir.File("time.dat"));
  EXPECT_TRUE(Files::Exists(dir.File("time.dat")));
  EXPECT_EQ(ReadFile("time").libraryName, TimerFile::kScriptLibrary);
}

}  // namespace
}  // namespace spindrop
