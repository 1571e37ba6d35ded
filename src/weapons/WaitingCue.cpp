/*
 * Cue restarts a clock that Update advances, and Show turns the time into the line's look and the
 * weapon's angle. Both curves are 0 at either end, so showing the full time restores the resting
 * look.
 */
#include "weapons/WaitingCue.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace spindrop {

void WaitingCue::Cue(GameObject* weapon) {
  weapon_ = weapon;
  elapsed_ = 0.0f;
  Show(0.0f);
}

void WaitingCue::Stop() {
  // Once the cue is over, the weapon's rotation is left alone.
  if (!cueing()) return;
  elapsed_ = seconds;
  Show(seconds);
}

float WaitingCue::LineGlowAt(float time) const {
  if (time <= 0.0f || time >= seconds) return 0.0f;
  // Half a sine wave: with 0.4 seconds the glow peaks at 0.2.
  return std::sin(kPi * time / seconds);
}

float WaitingCue::WiggleAt(float time) const {
  if (time <= 0.0f || time >= seconds) return 0.0f;
  return wiggleDegrees * (1.0f - time / seconds) * std::sin(2.0f * kPi * wigglesPerSecond * time);
}

void WaitingCue::Update() {
  if (!cueing()) return;
  elapsed_ += Time::deltaTime();
  Show(elapsed_);
}

void WaitingCue::Show(float time) {
  const float glow = LineGlowAt(time);
  if (line) {
    line->color = lineColor.MixedWith(lineHighlight, glow);
    line->size.y = lineHeight + (lineHighlightHeight - lineHeight) * glow;
  }
  if (weapon_) weapon_->transform().SetLocalRotation(WiggleAt(time));
}

}  // namespace spindrop
