#pragma once

#include <cstdint>
#include <random>

namespace spindrop {

// The one seeded random source of a run.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}
  // A float between min and max, both ends included.
  float Range(float min, float max);
  // An integer from min up to max, max excluded (min when max <= min).
  int Range(int min, int max);

 private:
  std::mt19937 engine_;
};

// Static access to the current engine's random source.
struct Random {
  static float Range(float min, float max);
  static int Range(int min, int max);
  // A float between 0 and 1, both included.
  static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace spindrop
