/*
 * Tests a timer that counts seconds of game time in a coroutine, saves the count and pays when a
 * span is full. The fixture loads a scene with one owner object; a test puts a timer into it, adds
 * the recorder, calls Begin() and lets Play() step the engine. Results are read from `paid`, the
 * timer's fields and its saved file. The timer must be in place before Begin(), which uses it
 * unchecked.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "timedrewards/ActiveTimeReward.h"
#include "timedrewards/TimedRewardTest.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Owns a timer and runs its counting routine, as a screen does.
class TimerOwner : public ComponentOf<TimerOwner> {
 public:
  // Optional because each test builds its timer with its own arguments after the scene exists. The
  // running coroutine works on this object, so it must not be replaced while counting.
  std::optional<ActiveTimeReward> timer;
  void Begin() {
    // Start() comes first: it reloads the saved count and sets `run`, and the routine then counts
    // on from there.
    timer->Start();
    StartCoroutine(timer->Run());
  }
};

class ActiveTimeRewardTest : public testing::TimedRewardTest {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  ActiveTimeRewardTest() {
    engine.scenes().Register(0, "Test", [this](Scene& scene) {
      owner = &scene.CreateObject("Owner").AddComponent<TimerOwner>();
    });
    // Loading runs the builder registered above, which sets `owner` before any test body begins.
    engine.scenes().LoadNow(0);
  }
  // Frames of game time; a hair more so that the last whole second is counted.
  void Play(double seconds) {
    // Play(3) steps 3 * 30 + 2 = 92 frames, about 3.07 s. The two extra frames add up over several
    // calls, but stay far below a second in these tests.
    for (int i = 0; i < static_cast<int>(seconds * 30) + 2; ++i) engine.Step(kFrame);
  }
  ActiveTimeReward& Timer() { return *owner->timer; }
  std::int32_t SavedCount(const char* name) { return ReadFile(name).Get<std::int32_t>("timePass"); }

  TimerOwner* owner = nullptr;
};

TEST_F(ActiveTimeRewardTest, FirstRunWritesANoughtCountAndStartReloadsTheFile) {
  // The arguments are seconds, then minutes: 0 + 15 * 60 = 900.
  owner->timer.emplace("active", 0, 15);
  EXPECT_EQ(Timer().timeSeconds, 900);
  EXPECT_FALSE(Timer().run);
  EXPECT_EQ(ReadFile("active").className, "Tovek.Time.SaveRewardActive");
  EXPECT_EQ(SavedCount("active"), 0);
  EXPECT_EQ(ReadFile("active").Get<std::int32_t>("index"), 0);

  WriteFile("active", "Tovek.Time.SaveRewardActive", {{"timePass", 120}, {"index", 0}});
  // The 5 in memory must give way to the 120 in the file.
  Timer().timePass = 5;
  Timer().Start();
  EXPECT_TRUE(Timer().run);
  EXPECT_EQ(Timer().timePass, 120);
}

TEST_F(ActiveTimeRewardTest, CountsGameSecondsAndSavesEachOne) {
  owner->timer.emplace("active", 10);
  owner->Begin();
  Play(3);
  EXPECT_EQ(Timer().timePass, 3);
  EXPECT_EQ(SavedCount("active"), 3);

  Time::SetTimeScale(0.0f);  // game time stands still, and so does the count
  Play(5);
  EXPECT_EQ(Timer().timePass, 3);
}

TEST_F(ActiveTimeRewardTest, SingleSpanPaysWhenTheCountReachesIt) {
  owner->timer.emplace("active", 3);
  Timer().AddCallBack(Recorder());
  owner->Begin();
  Play(2);
  EXPECT_THAT(paid, IsEmpty());
  Play(1);
  EXPECT_THAT(paid, ElementsAre(0));
  EXPECT_EQ(Timer().timePass, 0);
}

// The index moves on before the callback sees it: the first payment hands over 1, the second wraps
// past the end and hands over 0. The count restarts at each payment, so the second one falls due
// at 5 + 10 = 15 s.
TEST_F(ActiveTimeRewardTest, SequenceHandsOverTheIndexAfterAdvancingAndStartsOver) {
  owner->timer.emplace("seq", std::vector<std::int32_t>{5, 10}, true);
  Timer().AddCallBack(Recorder());
  owner->Begin();
  Play(5);
  EXPECT_THAT(paid, ElementsAre(1));
  Play(9);
  EXPECT_THAT(paid, ElementsAre(1));
  Play(1);
  EXPECT_THAT(paid, ElementsAre(1, 0));
  EXPECT_EQ(ReadFile("seq").Get<std::int32_t>("index"), 0);
  EXPECT_EQ(SavedCount("seq"), 0);
}

TEST_F(ActiveTimeRewardTest, SequenceWithoutResetCountsOnButPaysNoMore) {
  owner->timer.emplace("once", std::vector<std::int32_t>{2}, false);
  Timer().AddCallBack(Recorder());
  owner->Begin();
  Play(6);
  // The payment at 2 s leaves the index at 1, past the only span. The count restarts there and
  // reaches 4 by the sixth second.
  EXPECT_THAT(paid, ElementsAre(1));
  EXPECT_EQ(Timer().index, 1);
  EXPECT_EQ(SavedCount("once"), 4);
}

TEST_F(ActiveTimeRewardTest, StopSavesTheCountAndCountingEnds) {
  owner->timer.emplace("active", 100);
  owner->Begin();
  Play(4);
  Timer().Stop();
  EXPECT_FALSE(Timer().run);
  EXPECT_EQ(SavedCount("active"), 4);
  Play(2);  // the routine finishes the second it was waiting for, then ends
  const std::int32_t settled = Timer().timePass;
  Play(5);
  EXPECT_EQ(Timer().timePass, settled);
  // Four seconds were saved at the stop, and at most the one already under way is added.
  EXPECT_LE(settled, 5);
}

TEST_F(ActiveTimeRewardTest, TheCountGoesOnAcrossRestarts) {
  owner->timer.emplace("active", 100);
  owner->Begin();
  Play(7);
  // The constructor alone picks up the saved 7; Start() is not needed for that.
  const ActiveTimeReward again("active", 100);
  EXPECT_EQ(again.timePass, 7);
}

}  // namespace
}  // namespace spindrop
