#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spindrop {

// The mini shooter's best run as its file holds it: {"best": N}, N from 0 up.
struct MiniShooterBest {
  static constexpr const char* kFileName = "MiniShooter.json";

  // The best the text holds; none when it holds no usable one.
  static std::optional<std::int32_t> FromJson(std::string_view text);
  static std::string ToJson(std::int32_t best);
};

}  // namespace spindrop
