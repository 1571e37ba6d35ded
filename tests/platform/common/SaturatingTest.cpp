/*
 * Checks that 32-bit addition stops at the type's limits instead of overflowing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/common/Saturating.h"

namespace spindrop {
namespace {

TEST(SaturatingAddTest, SumsPastEitherEndStayAtThatEnd) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t value, amount, sum;
  };
  // kMax - 3 plus kMax overshoots by far more than one, while kMax plus -1 shows that a value at
  // the limit can still come back down.
  for (const Case& c : {Case{100, 25, 125}, Case{kMax, 1, kMax}, Case{kMax - 3, kMax, kMax},
                        Case{kMax, -1, kMax - 1}, Case{kMin, -1, kMin}, Case{5, -10, -5}})
    EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

}  // namespace
}  // namespace spindrop
