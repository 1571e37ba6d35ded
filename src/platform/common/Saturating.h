#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace spindrop {

// Stored counts and balances are 32-bit; a sum past either end stays at that
// end instead of wrapping round to the other sign.
inline std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
  const std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace spindrop
