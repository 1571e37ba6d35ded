/*
 * Checks the daily timer: a payment falls due 24 hours after the last one, and from 48 hours on
 * the streak restarts at day 1. A test typically writes a file, builds the timer, which loads it,
 * moves the clock and calls Check(). It then compares the days paid with the day and time stored
 * for next time.
 */
#include <gmock/gmock.h>

#include "platform/common/Log.h"
#include "timedrewards/DailyReward.h"
#include "timedrewards/TimedRewardTest.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using DailyRewardTest = testing::TimedRewardTest;

TEST_F(DailyRewardTest, FirstRunWritesDayOneAndNow) {
  const DailyReward timer("daily", 6);
  EXPECT_EQ(timer.dia, 1);
  EXPECT_EQ(timer.max, 6);
  const BinaryRecord file = ReadFile("daily");
  EXPECT_EQ(file.className, "Tovek.Time.SaveDaily");
  EXPECT_EQ(file.Get<DateTime>("time"), kStart);
  EXPECT_EQ(file.Get<std::int32_t>("dia"), 1);
  // A timer without a name is called "timereward" plus its number of days.
  EXPECT_EQ(DailyReward("", 4).path, "timereward4");
}

// One row: the hours since the stored payment, the days handed to the callback, and what the file
// must hold afterwards. `rewritten` tells whether the stored time moves to the moment of the
// check.
struct Gap {
  double hours;
  std::vector<std::int32_t> paid;
  std::int32_t storedDay;  // after the check
  bool rewritten;
};

class DailyGapTest : public testing::TimedRewardTest, public ::testing::WithParamInterface<Gap> {};

TEST_P(DailyGapTest, PaysByTheTimeSinceTheLastPayment) {
  // The streak stands at day 4 since the start.
  WriteFile("daily", "Tovek.Time.SaveDaily", {{"time", kStart}, {"dia", 4}});
  // Built after the file is written, because the constructor is what loads day 4.
  DailyReward timer("daily", 6);
  timer.AddCallBack(Recorder());
  Advance(GetParam().hours * kHour);
  LogCapture log;
  timer.Check();

  EXPECT_EQ(paid, GetParam().paid);
  const BinaryRecord file = ReadFile("daily");
  EXPECT_EQ(file.Get<std::int32_t>("dia"), GetParam().storedDay);
  // A payment stores the time of the check, not the time it fell due: paid after 25 hours, the
  // next wait starts at hour 25. A check that pays nothing leaves the old time.
  EXPECT_EQ(file.Get<DateTime>("time"), GetParam().rewritten ? now : kStart);
  ASSERT_FALSE(log.lines().empty());
  // The first line logged gives the gap in whole seconds, 90000 for 25 hours, and is written even
  // when nothing is paid.
  EXPECT_EQ(log.lines().front(),
            "[info] total: " + std::to_string(std::lround(GetParam().hours * kHour)));
}

// Both limits belong to the later outcome: 24 hours already pays, and 48 already counts as a
// missed day. A negative gap pays nothing and keeps the streak.
INSTANTIATE_TEST_SUITE_P(Gaps, DailyGapTest,
                         ::testing::Values(Gap{23, {}, 4, false},    // not a day yet
                                           Gap{24, {4}, 5, true},    // exactly one day
                                           Gap{25, {4}, 5, true},    //
                                           Gap{47, {4}, 5, true},    //
                                           Gap{48, {1}, 2, true},    // a day missed
                                           Gap{50, {1}, 2, true},    //
                                           Gap{-5, {}, 4, false}));  // clock set back

// Each step of 25 hours is measured from the previous payment, so no day is missed. Day 6 is
// followed by day 1, and the seventh payment leaves day 2 stored.
TEST_F(DailyRewardTest, SixDaysInARowPayDaysOneToSixThenDayOneAgain) {
  DailyReward timer("daily", 6);
  timer.AddCallBack(Recorder());
  for (int day = 0; day < 7; ++day) {
    Advance(25 * kHour);
    timer.Check();
  }
  EXPECT_THAT(paid, ElementsAre(1, 2, 3, 4, 5, 6, 1));
  EXPECT_EQ(ReadFile("daily").Get<std::int32_t>("dia"), 2);
}

TEST_F(DailyRewardTest, DaysOutsideTheCycleComeBackToDayOne) {
  struct Case {
    std::int32_t maxDays;
    std::int32_t storedDay;
    double hours;
    std::int32_t paidDay;
  };
  // A one-day cycle after a break; a day left by a longer cycle.
  for (const Case c : {Case{1, 1, 50, 1}, Case{6, 9, 25, 9}}) {
    // Uses `now`, not kStart, because the clock keeps the time the previous case added.
    WriteFile("daily", "Tovek.Time.SaveDaily", {{"time", now}, {"dia", c.storedDay}});
    DailyReward timer("daily", c.maxDays);
    timer.AddCallBack(Recorder());
    paid.clear();
    Advance(c.hours * kHour);
    timer.Check();
    EXPECT_THAT(paid, ElementsAre(c.paidDay));
    EXPECT_EQ(timer.dia, 1) << "max " << c.maxDays << ", day " << c.storedDay;
    EXPECT_EQ(ReadFile("daily").Get<std::int32_t>("dia"), 1);
  }
}

TEST_F(DailyRewardTest, LoadsAFileFromAnotherVersionOfTheScriptLibrary) {
  // Written by the .NET binary formatter from a library of version 1.2.3.4:
  // SaveDaily { time = 2023-11-05 01:30 local, dia = 6 }.
  const unsigned char kDotNetFile[] = {
      0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x46, 0x41, 0x73, 0x73, 0x65, 0x6D,
      0x62, 0x6C, 0x79, 0x2D, 0x43, 0x53, 0x68, 0x61, 0x72, 0x70, 0x2C, 0x20, 0x56, 0x65,
      0x72, 0x73, 0x69, 0x6F, 0x6E, 0x3D, 0x31, 0x2E, 0x32, 0x2E, 0x33, 0x2E, 0x34, 0x2C,
      0x20, 0x43, 0x75, 0x6C, 0x74, 0x75, 0x72, 0x65, 0x3D, 0x6E, 0x65, 0x75, 0x74, 0x72,
      0x61, 0x6C, 0x2C, 0x20, 0x50, 0x75, 0x62, 0x6C, 0x69, 0x63, 0x4B, 0x65, 0x79, 0x54,
      0x6F, 0x6B, 0x65, 0x6E, 0x3D, 0x6E, 0x75, 0x6C, 0x6C, 0x05, 0x01, 0x00, 0x00, 0x00,
      0x14, 0x54, 0x6F, 0x76, 0x65, 0x6B, 0x2E, 0x54, 0x69, 0x6D, 0x65, 0x2E, 0x53, 0x61,
      0x76, 0x65, 0x44, 0x61, 0x69, 0x6C, 0x79, 0x02, 0x00, 0x00, 0x00, 0x04, 0x74, 0x69,
      0x6D, 0x65, 0x03, 0x64, 0x69, 0x61, 0x00, 0x00, 0x0D, 0x08, 0x02, 0x00, 0x00, 0x00,
      0x00, 0x9C, 0x1B, 0xBA, 0x9E, 0xDD, 0xDB, 0x88, 0x06, 0x00, 0x00, 0x00, 0x0B};
  // Built from two iterators, since the data contains zero bytes at which a C string would end.
  Files::WriteAll(FilePath("daily"), std::string(std::begin(kDotNetFile), std::end(kDotNetFile)));
  const DailyReward timer("daily", 6);
  // The time is compared in ticks of 100 ns, together with its kind, so a time loaded with another
  // kind would fail too.
  EXPECT_EQ(timer.lastTime, (DateTime{638347446000000000, DateTime::Kind::Local}));
  EXPECT_EQ(timer.dia, 6);
}

}  // namespace
}  // namespace spindrop
