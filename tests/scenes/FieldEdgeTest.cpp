#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "MainSceneFixture.h"
#include "platform/ui/Canvas.h"
#include "scenes/main/MainSceneValues.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

class FieldEdgeTest : public MainSceneTest, public ::testing::WithParamInterface<float> {};

// The largest ordinary target, made only at one end of the spawn band, takes
// a weapon and turns it straight out to that side: all of it stays on screen.
TEST_P(FieldEdgeTest, AWeaponStuckInATargetAtTheBandsEndStaysOnScreen) {
  const float side = GetParam();
  Open();
  const auto& kinds = main_scene::kOrdinaryTargets;
  const auto largest =
      std::max_element(std::begin(kinds), std::end(kinds),
                       [](const auto& a, const auto& b) { return a.radius < b.radius; });
  spawner().enemyPrefabs_ = {spawner().enemyPrefabs_[largest - std::begin(kinds)]};
  spawner().x_min = spawner().x_max = side * main_scene::kSpawnerHalfBand;
  StartGame();

  Enemy& enemy = PrepareTarget(0.0f);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 1.0f));
  Weapon& weapon = *thrownWeapon();
  // Stuck at the bottom of the body, pointing down; a quarter turn points it out.
  enemy.transform().SetRotation(enemy.transform().rotation() + 90.0f * side);
  const Vec2 farEnd =
      weapon.transform().position() - weapon.transform().up() * (main_scene::kWeaponSize.y * 0.5f);
  EXPECT_GT(std::abs(farEnd.x), std::abs(enemy.transform().position().x) + largest->radius)
      << "the weapon points out to the side";
  EXPECT_LE(std::abs(farEnd.x), Canvas::kReferenceSize.x * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, FieldEdgeTest, ::testing::Values(-1.0f, 1.0f));

}  // namespace
}  // namespace spindrop
