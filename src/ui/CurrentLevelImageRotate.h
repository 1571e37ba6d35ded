#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// An image that keeps turning: a fixed angle every physics step, not per second.
class CurrentLevelImageRotate : public ComponentOf<CurrentLevelImageRotate> {
 public:
  void FixedUpdate() override;

  float _currentLevelRotateSpeed = 4.0f;  // degrees per physics step
};

}  // namespace spindrop
