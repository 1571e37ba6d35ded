#include "weapons/WaitingCue.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {
constexpr float kPi = 3.14159265f;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

void WaitingCue::Cue(GameObject* weapon) {
  weapon_ = weapon;
  elapsed_ = 0.0f;
  Show(0.0f);
}

void WaitingCue::Stop() {
  if (!cueing()) return;
  elapsed_ = seconds;
  Show(seconds);
}

float WaitingCue::LineGlowAt(float time) const {
  if (time <= 0.0f || time >= seconds) return 0.0f;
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
    line->color = Mix(lineColor, lineHighlight, glow);
    line->size.y = lineHeight + (lineHighlightHeight - lineHeight) * glow;
  }
  if (weapon_) weapon_->transform().SetLocalRotation(WiggleAt(time));
}

}  // namespace spindrop
