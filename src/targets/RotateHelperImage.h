#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

class Transform;

// A direction hint beside a boss: the boss shows or hides its object shortly
// before each reversal. It only keeps its own placement.
class RotateHelperImage : public ComponentOf<RotateHelperImage> {
 public:
  void Awake() override;

  Transform* transform_ = nullptr;
};

}  // namespace spindrop
