#include "platform/common/Random.h"

#include "platform/Engine.h"

namespace spindrop {

namespace {

constexpr std::uint32_t kFloatSteps = 1u << 24;

// A uniform draw from [0, bound) by rejection: no modulo bias, and the same
// sequence from the same seed with any standard library.
std::uint64_t Below(std::mt19937& engine, std::uint64_t bound) {
  const std::uint64_t span = std::uint64_t{1} << 32;
  const std::uint64_t limit = span - span % bound;
  std::uint64_t draw;
  do {
    draw = engine();
  } while (draw >= limit);
  return draw % bound;
}

}  // namespace

float RandomSource::Range(float min, float max) {
  // 2^24 + 1 evenly spaced values, both ends among them.
  const std::uint64_t k = Below(engine_, kFloatSteps + 1);
  if (k == kFloatSteps) return max;  // exactly, whatever the rounding
  return min + (max - min) * (static_cast<float>(k) / static_cast<float>(kFloatSteps));
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(engine_, span)));
}

float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }

int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }

}  // namespace spindrop
