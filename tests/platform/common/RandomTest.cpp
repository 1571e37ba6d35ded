/*
 * Draws from RandomSource with fixed seeds, so a failure repeats from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/common/Random.h"

namespace spindrop {
namespace {

TEST(RandomSourceTest, IntegerRangeLeavesOutItsUpperEnd) {
  RandomSource random(7);
  std::set<int> seen;
  // With a thousand draws over five values a missing one is practically ruled out, so the set
  // shows that -2 comes up and 3 does not.
  for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed integer range gives its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomSourceTest, FloatRangeStaysWithinEitherOrderOfItsEnds) {
  RandomSource random(7);
  for (int i = 0; i < 1000; ++i) {
    const float up = random.Range(0.5f, 1.0f);
    EXPECT_GE(up, 0.5f);
    EXPECT_LE(up, 1.0f);
    const float down = random.Range(-30.0f, -90.0f);
    EXPECT_LE(down, -30.0f);
    EXPECT_GE(down, -90.0f);
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSourceTest, SameSeedGivesTheSameDraws) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
  }
}

}  // namespace
}  // namespace spindrop
