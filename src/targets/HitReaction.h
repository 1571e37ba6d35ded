#pragma once

#include <string>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace spindrop {

// How a target's body answers a hit: its picture flashes warm and squashes
// for a moment, and chips of it fly off where the weapon went in. Only the
// drawn picture changes: the colliders and the stuck weapons keep their size.
class HitReaction : public ComponentOf<HitReaction> {
 public:
  void Awake() override;
  void Update() override;
  // The weapon went in at this world point.
  void Play(Vec2 impact);

  std::string chipSprite;
  Color flashColor{1.0f, 0.62f, 0.45f, 1.0f};
  float seconds = 0.18f;
  float squash = 0.09f;  // share of the size taken from one axis and given to the other
  int chips = 5;

 private:
  Ref<Image> image_;
  Vec2 restSize_;
  Color restColor_;
  float age_ = -1.0f;  // below 0 while at rest
};

}  // namespace spindrop
