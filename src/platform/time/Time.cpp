/*
 * Advances scaled and real time together each frame and gives static access to the current
 * engine's clock.
 */
#include "platform/time/Time.h"

#include "platform/Engine.h"
#include "platform/common/Log.h"

namespace spindrop {

void Clock::BeginFrame(float unscaledDelta) {
  unscaledDeltaTime = unscaledDelta;
  // At timeScale 0.5 a 0.02 s step adds 0.01 to time and 0.02 to unscaledTime.
  deltaTime = unscaledDelta * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDelta;
  ++frameCount;
}

float Time::deltaTime() { return Engine::Current().clock().deltaTime; }

float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime; }

double Time::time() { return Engine::Current().clock().time; }

double Time::unscaledTime() { return Engine::Current().clock().unscaledTime; }

float Time::timeScale() { return Engine::Current().clock().timeScale; }

void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN, which fails every comparison, is turned into 0 as well.
  if (!(scale >= 0.0f)) {
    Debug::LogError("Time scale " + std::to_string(scale) + " is not allowed; using 0");
    scale = 0.0f;
  }
  Engine::Current().clock().timeScale = scale;
}

std::int64_t Time::frameCount() { return Engine::Current().clock().frameCount; }

}  // namespace spindrop
