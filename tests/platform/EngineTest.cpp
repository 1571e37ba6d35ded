#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/services/Application.h"

namespace spindrop::testing {
namespace {

class Counts : public ComponentOf<Counts> {
 public:
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override { ++updates; }
  int fixedUpdates = 0;
  int updates = 0;
};

class EngineLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) { counts = &s.CreateObject("Counts").AddComponent<Counts>(); });
  }
  Counts* counts = nullptr;
};

TEST_F(EngineLoopTest, PhysicsStepsFollowTheScaledTime) {
  Frames(3);  // 0.1 s: five steps of 0.02 s
  EXPECT_EQ(counts->fixedUpdates, 5);
  EXPECT_EQ(counts->updates, 3);
  Time::SetTimeScale(0);
  Frames(3);
  EXPECT_EQ(counts->fixedUpdates, 5) << "time stands still: no physics";
  EXPECT_EQ(counts->updates, 6);
}

TEST_F(EngineLoopTest, ClockAdvancesByTheClampedStepTimesTheScale) {
  Time::SetTimeScale(0.5f);
  engine.Step(10.0f);
  const Clock& clock = engine.clock();
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, clock.maximumDeltaTime);
  EXPECT_FLOAT_EQ(clock.deltaTime, clock.maximumDeltaTime * 0.5f);
  EXPECT_DOUBLE_EQ(clock.time, clock.deltaTime);
  EXPECT_EQ(clock.frameCount, 1);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineLoopTest, FixedStepFollowsTheTargetFrameRateAndRunForCountsGameSeconds) {
  Application::SetTargetFrameRate(60);
  engine.StepFixed();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  Application::SetTargetFrameRate(30);
  engine.RunFor(1.0f);
  EXPECT_EQ(engine.clock().frameCount, 31);
  Time::SetTimeScale(0);
  engine.RunFor(0.5f);
  EXPECT_EQ(engine.clock().frameCount, 46) << "a paused game counts real time";
}

TEST(EngineCurrentTest, NewestEngineIsCurrentUntilItGoes) {
  Engine outer(TestSettings());
  {
    Engine inner(TestSettings());
    EXPECT_EQ(&Engine::Current(), &inner);
  }
  EXPECT_EQ(&Engine::Current(), &outer);
}

}  // namespace
}  // namespace spindrop::testing
