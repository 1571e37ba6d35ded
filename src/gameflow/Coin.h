#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Enemy;

// Marks a star placed on a target; a moving weapon that touches it collects it.
class Coin : public ComponentOf<Coin> {
 public:
  Ref<Enemy> _enemy;  // the target carrying the star; kept for the scene, unused
};

}  // namespace spindrop
