/*
 * Gives a piece of a broken target one push and one spin as it starts; without a physics body it
 * logs an error instead.
 */
#include "targets/EnemyDesctructableRigidBody.h"

#include "platform/common/Log.h"
#include "platform/physics/Rigidbody2D.h"

namespace spindrop {

void EnemyDesctructableRigidBody::Start() {
  physicsBody = GetComponent<Rigidbody2D>();
  if (!physicsBody) {
    Debug::LogError("Broken-target piece '" + gameObject().name() + "' has no physics body");
    return;
  }
  physicsBody->AddForce(forceDirection);
  physicsBody->AddTorque(static_cast<float>(torque));
}

}  // namespace spindrop
