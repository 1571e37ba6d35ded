/*
 * Turns the object by a sine swing that dies away over the jolt's time.
 */
#include "ui/FieldShake.h"

#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace spindrop {

namespace {
}  // namespace

void FieldShake::Shake() { elapsed_ = 0.0f; }

float FieldShake::AngleAt(float time) const {
  if (time < 0.0f || time >= seconds) return 0.0f;
  const float left = 1.0f - time / seconds;
  return degrees * left * left * std::sin(kTwoPi * swingsPerSecond * time);
}

void FieldShake::Update() {
  if (!shaking()) return;
  elapsed_ += Time::deltaTime();
  // The step that reaches the end still runs and sets 0, levelling the object.
  transform().SetLocalRotation(AngleAt(elapsed_));
}

}  // namespace spindrop
