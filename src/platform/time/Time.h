#pragma once

#include <cstdint>

namespace spindrop {

// The engine's clock. One frame advances it by the frame's real step; game time
// advances by that step times timeScale.
class Clock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  void BeginFrame(float unscaledDelta);

  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // real seconds since start
  double fixedTime = 0.0;     // scaled time covered by physics steps
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  // Largest step a frame may take, so a stall does not run physics for ages.
  float maximumDeltaTime = 0.3333f;
};

// Static access to the current engine's clock, as game code reads it.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace spindrop
