#include "targets/HitReaction.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "targets/Debris.h"

namespace spindrop {

namespace {
constexpr float kChipLifetime = 0.5f;
constexpr float kChipSize = 26.0f;
constexpr float kChipSpeed = 700.0f;
constexpr float kChipFan = 70.0f;  // degrees either side of straight back along the throw
}  // namespace

void HitReaction::Awake() {
  image_ = GetComponent<Image>();
  if (!image_) return;
  restSize_ = image_->size;
  restColor_ = image_->color;
}

void HitReaction::Play(Vec2 impact) {
  if (!image_) return;
  age_ = 0.0f;
  // Out of the unit, so the chips neither turn with it nor go when it breaks.
  Transform* unit = transform().parent();
  Transform* holder = unit && unit->parent() ? unit->parent() : unit;
  if (!holder || chipSprite.empty()) return;
  Debris& debris = Debris::Make(holder->gameObject(), kChipLifetime);
  for (int i = 0; i < chips; ++i) {
    // Spread evenly over the fan, back down the way the weapon came.
    const float share = chips > 1 ? static_cast<float>(i) / static_cast<float>(chips - 1) : 0.5f;
    const float degrees = -90.0f - kChipFan + 2.0f * kChipFan * share;
    const float speed = kChipSpeed * (0.7f + 0.3f * static_cast<float>(i % 3) / 2.0f);
    const Vec2 velocity{std::cos(degrees * kPi / 180.0f) * speed,
                        std::sin(degrees * kPi / 180.0f) * speed + 500.0f};
    debris.Throw(chipSprite, {kChipSize, kChipSize}, Color::White(), impact, degrees,
                 velocity, (i % 2 == 0 ? 1.0f : -1.0f) * 540.0f);
  }
}

void HitReaction::Update() {
  if (age_ < 0.0f || !image_) return;
  age_ += Time::deltaTime();
  const float t = std::min(age_ / seconds, 1.0f);
  const float k = std::sin(kPi * t) * squash;
  image_->size = {restSize_.x * (1.0f + k), restSize_.y * (1.0f - k)};
  // The alpha stays the flash's until the rest colour comes back whole.
  image_->color = flashColor.MixedWith({restColor_.r, restColor_.g, restColor_.b, flashColor.a}, t);
  if (t >= 1.0f) {
    image_->size = restSize_;
    image_->color = restColor_;
    age_ = -1.0f;
  }
}

}  // namespace spindrop
