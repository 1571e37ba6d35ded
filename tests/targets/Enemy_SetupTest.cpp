/*
 * Checks a target's authoring record: its defaults, the whole-number storage of the rotate speed,
 * the damage share worked out from health, and access to the index lists. Getters and stored
 * fields are compared side by side, because a value can be stored in another form than it is
 * returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "targets/Enemy_Setup.h"

namespace spindrop {
namespace {

TEST(Enemy_SetupTest, NewRecordHasTheAuthoringDefaults) {
  Enemy_Setup setup;
  EXPECT_EQ(setup.DesiredObstacleIndex(), std::vector<int>(16, 0));
  EXPECT_EQ(setup.DesiredCoinsIndex(), std::vector<int>(32, 0));
  EXPECT_FLOAT_EQ(setup.BaseRotateSpeed(), 3.0f);
  EXPECT_FLOAT_EQ(setup.Health(), 10.0f);
  EXPECT_EQ(setup.Difficulty1(), Enemy_Setup::Difficulty::Default);
  // Fits one divided by health: 1 / 10 = 0.1. The field is read after the getter and must hold the
  // same result.
  EXPECT_FLOAT_EQ(setup.TakeDamage(), 0.1f);
  EXPECT_FLOAT_EQ(setup._takeDamage, 0.1f);
  EXPECT_STREQ(Enemy_Setup::kMenuName, "Enemy");
  EXPECT_STREQ(Enemy_Setup::kDefaultAssetName, "Enemy_Name");
  EXPECT_EQ(Enemy_Setup::kMenuOrder, 51);
  EXPECT_STREQ(Enemy_Setup::kDebugGroupHeading, "FOR DEBUGING");
}

TEST(Enemy_SetupTest, RotateSpeedDropsTheFractionTowardZero) {
  Enemy_Setup setup;
  // -2.7 tells dropping the fraction from rounding down, which would give -3; 4.9 rules out
  // rounding to the nearest.
  for (auto [written, stored] : {std::pair{4.9f, 4}, {-2.7f, -2}, {0.99f, 0}, {10.0f, 10}}) {
    setup.SetBaseRotateSpeed(written);
    EXPECT_EQ(setup._baseRotationSpeed, stored) << written;
    EXPECT_FLOAT_EQ(setup.BaseRotateSpeed(), static_cast<float>(stored)) << written;
  }
}

TEST(Enemy_SetupTest, ZeroHealthTakesInfiniteDamage) {
  Enemy_Setup setup;
  setup.SetHealth(0.0f);
  // Dividing by a float zero yields infinity, not an error, and the result is stored as it is.
  EXPECT_EQ(setup.TakeDamage(), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isinf(setup._takeDamage));
}

TEST(Enemy_SetupTest, DesiredIndexListsAreSharedNotCopied) {
  Enemy_Setup setup;
  // The getters hand out references, so these writes reach the record itself and the second list
  // grows from 32 to 33.
  setup.DesiredObstacleIndex()[3] = 7;
  setup.DesiredCoinsIndex().push_back(1);
  EXPECT_EQ(setup._desiredObstaclesIndexes[3], 7);
  EXPECT_EQ(setup._desiredCoinsIndexes.size(), 33u);
}

}  // namespace
}  // namespace spindrop
