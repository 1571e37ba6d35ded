/*
 * Single-precision circle constants for code that works in radians.
 */
#pragma once

#include <numbers>

namespace spindrop {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * kPi;

}  // namespace spindrop
