/*
 * Checks the interval timer, which pays on Check() once more wall-clock time than its span has
 * passed since the stored time. Time passes by moving the fixture's clock; no frames are run. The
 * timer saves its time and index in a file when first built and at each payment, so a later timer
 * of the same name carries on the wait.
 */
#include <gmock/gmock.h>

#include "timedrewards/TimeReward.h"
#include "timedrewards/TimedRewardTest.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TimeRewardTest = testing::TimedRewardTest;

TEST_F(TimeRewardTest, FirstRunWritesNowAndPaysOnlyOnceTheSpanIsExceeded) {
  // The arguments are seconds, minutes and hours, so the span is 7200 s.
  TimeReward timer("time", 0, 0, 2);
  timer.AddCallBack(Recorder());
  BinaryRecord file = ReadFile("time");
  EXPECT_EQ(file.className, "Tovek.Time.SaveDateTime");
  EXPECT_EQ(file.Get<DateTime>("time"), kStart);
  EXPECT_EQ(file.Get<std::int32_t>("index"), 0);

  // Exactly 7200 s is not enough, and the check leaves the file alone. Half a second more pays.
  Advance(7200);
  timer.Check();
  EXPECT_THAT(paid, IsEmpty());
  EXPECT_EQ(ReadFile("time").Get<DateTime>("time"), kStart);

  Advance(0.5);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0));
  EXPECT_EQ(ReadFile("time").Get<DateTime>("time"), now);
  EXPECT_EQ(timer.lastTime, now);

  // The span runs again from the payment, so a minute later nothing is due.
  Advance(60);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0));
}

TEST_F(TimeRewardTest, TheWaitGoesOnAcrossRestarts) {
  { TimeReward first("time", 10); }
  Advance(8);
  // This one must take its start from the file. Had it stored the current time instead, the 2.5 s
  // below would not fill the span; with the first 8 s they make 10.5.
  TimeReward second("time", 10);
  second.AddCallBack(Recorder());
  EXPECT_EQ(second.lastTime, kStart);
  Advance(2.5);
  second.Check();
  EXPECT_THAT(paid, ElementsAre(0));
}

TEST_F(TimeRewardTest, ConstructorsAddUpTheSpanAndNameUnnamedTimers) {
  struct Case {
    TimeReward timer;
    std::int32_t span;
    const char* name;
  };
  // The parts add up to seconds, and an unnamed timer takes that sum as its name: 5 + 2 * 60 + 1 *
  // 3600 = 3725 gives "timereward3725".
  Case cases[] = {{TimeReward("", 5), 5, "timereward5"},
                  {TimeReward("", 5, 2), 125, "timereward125"},
                  {TimeReward("", 5, 2, 1), 3725, "timereward3725"},
                  {TimeReward("named", 1, 1, 1), 3661, "named"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.timer.isSeq);
    EXPECT_EQ(c.timer.timeSeconds, c.span);
    EXPECT_EQ(c.timer.path, c.name);
    // Building a timer is enough to create its file; no check has run here.
    EXPECT_TRUE(Files::Exists(FilePath(c.name))) << c.name;
  }
  const TimeReward sequence("", {5, 10}, true);
  EXPECT_TRUE(sequence.isSeq);
  EXPECT_TRUE(sequence.reset);
  // An unnamed sequence joins its spans with a dash.
  EXPECT_EQ(sequence.path, "timereward5-10");
}

// The callback gets the index of the span just finished, 0 and then 1, while the file already
// holds the next one. The active timer does it the other way round and hands over the index after
// moving on.
TEST_F(TimeRewardTest, SequenceHandsOverTheIndexThenAdvancesAndStartsOver) {
  TimeReward timer("seq", {5, 10}, true);
  timer.AddCallBack(Recorder());
  Advance(5);
  timer.Check();  // not more than 5 s yet
  EXPECT_THAT(paid, IsEmpty());
  Advance(0.1);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0));
  EXPECT_EQ(ReadFile("seq").Get<std::int32_t>("index"), 1);

  // The 10 s span counts from the payment at 5.1 s, and again its exact length is not yet enough.
  Advance(10);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0));
  Advance(0.1);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0, 1));
  EXPECT_EQ(timer.index, 0);
  EXPECT_EQ(ReadFile("seq").Get<std::int32_t>("index"), 0);
}

TEST_F(TimeRewardTest, SequenceWithoutResetPaysNoMoreAfterItsLastSpan) {
  // The vector is spelled out because a bare {5} could also initialise the integer seconds of the
  // single-span constructor.
  TimeReward timer("once", std::vector<std::int32_t>{5}, false);
  timer.AddCallBack(Recorder());
  Advance(6);
  timer.Check();
  Advance(600);
  timer.Check();
  EXPECT_THAT(paid, ElementsAre(0));
  // The index stays at 1, past the only span, which is what stops further payments however long
  // the wait.
  EXPECT_EQ(ReadFile("once").Get<std::int32_t>("index"), 1);
}

// A payment that falls due before a callback is added is used up: the index moves on and the wait
// restarts with nobody told.
TEST_F(TimeRewardTest, WithoutCallbacksADuePaymentStillAdvancesAndSaves) {
  TimeReward timer("quiet", {5, 10}, false);
  Advance(6);
  timer.Check();
  EXPECT_EQ(timer.index, 1);
  EXPECT_EQ(ReadFile("quiet").Get<DateTime>("time"), now);
}

TEST_F(TimeRewardTest, LoadsTheFileTheOriginalGameWrote) {
  // Written by the .NET binary formatter: SaveDateTime { time = 2024-03-05
  // 14:30:15.1234567 local, index = 3 }.
  const unsigned char kDotNetFile[] = {
      0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x46, 0x41, 0x73, 0x73, 0x65, 0x6D, 0x62, 0x6C,
      0x79, 0x2D, 0x43, 0x53, 0x68, 0x61, 0x72, 0x70, 0x2C, 0x20, 0x56, 0x65, 0x72, 0x73, 0x69,
      0x6F, 0x6E, 0x3D, 0x30, 0x2E, 0x30, 0x2E, 0x30, 0x2E, 0x30, 0x2C, 0x20, 0x43, 0x75, 0x6C,
      0x74, 0x75, 0x72, 0x65, 0x3D, 0x6E, 0x65, 0x75, 0x74, 0x72, 0x61, 0x6C, 0x2C, 0x20, 0x50,
      0x75, 0x62, 0x6C, 0x69, 0x63, 0x4B, 0x65, 0x79, 0x54, 0x6F, 0x6B, 0x65, 0x6E, 0x3D, 0x6E,
      0x75, 0x6C, 0x6C, 0x05, 0x01, 0x00, 0x00, 0x00, 0x17, 0x54, 0x6F, 0x76, 0x65, 0x6B, 0x2E,
      0x54, 0x69, 0x6D, 0x65, 0x2E, 0x53, 0x61, 0x76, 0x65, 0x44, 0x61, 0x74, 0x65, 0x54, 0x69,
      0x6D, 0x65, 0x02, 0x00, 0x00, 0x00, 0x04, 0x74, 0x69, 0x6D, 0x65, 0x05, 0x69, 0x6E, 0x64,
      0x65, 0x78, 0x00, 0x00, 0x0D, 0x08, 0x02, 0x00, 0x00, 0x00, 0x07, 0x4C, 0x14, 0xC6, 0x20,
      0x3D, 0xDC, 0x88, 0x03, 0x00, 0x00, 0x00, 0x0B};
  Files::WriteAll(FilePath("time"), std::string(std::begin(kDotNetFile), std::end(kDotNetFile)));
  const TimeReward timer("time", 0, 0, 2);
  EXPECT_EQ(timer.lastTime, (DateTime{638452458151234567, DateTime::Kind::Local}));
  // The stored index is kept as read, even though this timer has a single span.
  EXPECT_EQ(timer.index, 3);
}

}  // namespace
}  // namespace spindrop
