#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Rigidbody2D;

// A piece of a broken target: pushed and spun once it is shown, so the pieces
// fly apart.
class EnemyDesctructableRigidBody : public ComponentOf<EnemyDesctructableRigidBody> {
 public:
  void Start() override;

  Vec2 forceDirection;
  int torque = 0;
  Ref<Rigidbody2D> physicsBody;
};

}  // namespace spindrop
