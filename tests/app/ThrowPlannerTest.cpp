#include <gtest/gtest.h>

#include <cmath>

#include "app/ThrowPlanner.h"
#include "scenes/MainSceneFixture.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

class ThrowPlannerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Open();
    OnlySteadyTargets();
    StartGame();
  }
  // Observes the scene before every question, so the planner has seen the pose the test has just
  // set.
  bool ShouldThrow(float timingError = 0.0f) {
    planner.Observe();
    return planner.ShouldThrow(launcher(), timingError);
  }
  ThrowPlanner planner;
};

TEST_F(ThrowPlannerTest, ThrowsIntoAClearRimAndNotIntoAnObstacle) {
  Enemy& enemy = PrepareTarget(0.0f);
  EXPECT_TRUE(ShouldThrow());
  enemy.obstacles[0]->SetActive(true);
  EXPECT_FALSE(ShouldThrow()) << "the obstacle faces the launcher";
  enemy.transform().SetRotation(enemy.transform().rotation() + 60.0f);
  EXPECT_TRUE(ShouldThrow()) << "turned well away";
}

// The obstacle that held the last throw back is weighed first next time; when
// it is clear, the others must still be weighed.
TEST_F(ThrowPlannerTest, AnotherObstacleHoldsTheThrowBackOnceTheLastOneIsClear) {
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.obstacles[0]->SetActive(true);
  ASSERT_FALSE(ShouldThrow());
  enemy.obstacles[1]->SetActive(true);
  const Vec2 second =
      enemy.transform().InverseTransformPoint(enemy.obstacles[1]->transform().position());
  enemy.transform().SetRotation(-90.0f - std::atan2(second.y, second.x) * 57.29578f);
  EXPECT_FALSE(ShouldThrow()) << "the second obstacle faces the launcher";
  enemy.obstacles[1]->SetActive(false);
  EXPECT_TRUE(ShouldThrow()) << "the first one is clear of the throw";
}

TEST_F(ThrowPlannerTest, WaitsWhileTheTargetIsAboveTheLine) {
  // Waiting for a ready weapon first leaves the target as the reason for the refusal.
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  ASSERT_FALSE(aimedEnemy()->IsAvailable_());
  EXPECT_FALSE(ShouldThrow());
}

TEST_F(ThrowPlannerTest, PredictsTheTurnOfATurningTarget) {
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.SetRotateSpeed(90.0f);
  const auto impact = ThrowPlanner::ImpactFrame(launcher(), enemy);
  ASSERT_TRUE(impact);
  const float before = enemy.transform().rotation();
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  // The weapon sits where the rim's lowest point was at the predicted frame.
  const float predicted = -90.0f - (before + 90.0f * kFrame * static_cast<float>(impact->frame));
  const Vec2 local =
      enemy.transform().InverseTransformPoint(thrownWeapon()->transform().position());
  float error = std::atan2(local.y, local.x) * 57.29578f - predicted;
  // Wraps the difference into -180 to 180, so that 359 degrees counts as 1 degree off.
  error = std::remainder(error, 360.0f);
  EXPECT_NEAR(error, 0.0f, 1.0f);
}

// A slip of half a second on a target turning 90 degrees a second is judged
// as 45 degrees more turn: it brings the obstacle 45 degrees short of the path
// into it, and the other way leaves it clear.
TEST_F(ThrowPlannerTest, ATimingErrorJudgesTheTargetAsTurnedOnByIt) {
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.obstacles[0]->SetActive(true);
  enemy.SetRotateSpeed(90.0f);
  const auto impact = ThrowPlanner::ImpactFrame(launcher(), enemy);
  ASSERT_TRUE(impact);
  const float flight = kFrame * static_cast<float>(impact->frame);
  // Turns the target back by what it will turn in flight and 45 more. At impact the obstacle is
  // then 45 degrees short; a slip of 0.5 s brings it to 0, one of -0.5 s to 90 short.
  enemy.transform().SetRotation(enemy.transform().rotation() - 90.0f * flight - 45.0f);
  EXPECT_TRUE(ShouldThrow());
  EXPECT_FALSE(ShouldThrow(0.5f));
  EXPECT_TRUE(ShouldThrow(-0.5f));
}

TEST_F(ThrowPlannerTest, NeverThrowsIntoTheHandleOfAStuckWeapon) {
  Enemy& enemy = PrepareTarget(0.0f);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  // The next weapon must be ready, or the refusal could come from having nothing to throw.
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  EXPECT_FALSE(ShouldThrow());
  enemy.transform().SetRotation(enemy.transform().rotation() + 90.0f);
  EXPECT_TRUE(ShouldThrow());
}

}  // namespace
}  // namespace spindrop
