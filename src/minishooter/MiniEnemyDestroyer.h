#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// The removal zone at the bottom of the mini shooter field.
class MiniEnemyDestroyer : public ComponentOf<MiniEnemyDestroyer> {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace spindrop
