#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks an obstacle on a mini shooter target.
class ObjectInEnemy : public ComponentOf<ObjectInEnemy> {
 public:
  int index = 0;
  void Start() override { index = transform().GetSiblingIndex(); }
};

}  // namespace spindrop
