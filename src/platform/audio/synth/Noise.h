#pragma once

#include <cstdint>

namespace spindrop::sound {

// White noise from a fixed seed (xorshift32), so every clip comes out the same
// on every run and every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}

  // A sample in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }
  // A value in [0, 1).
  float Unit() { return 0.5f * (Next() + 1.0f); }
  // A value in [low, high).
  float Between(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::uint32_t state_;
};

}  // namespace spindrop::sound
