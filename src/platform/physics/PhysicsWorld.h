#pragma once

#include <memory>

#include "platform/common/Vec2.h"

namespace spindrop {

class Collider2D;
class Rigidbody2D;

// The 2D world on Box2D. One Step: FixedUpdate has run; placements of
// kinematic and static bodies are pushed to the world, the world steps, dynamic
// bodies write their placements back, then trigger and collision enters are
// delivered to the components of both objects. The game measures in canvas
// units; Box2D gets metres (100 units to the metre) and radians.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Step(float dt);
  // Units per second squared; (0, -981) at first.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // Used by the components as they come and go, and as a body changes type.
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void BodyTypeChanged(Rigidbody2D& body);
  // The collider is being freed: the contacts of this step still to be
  // delivered leave it out. One that only left the world still hears them.
  void Forget(const Collider2D& collider);

  // Bodies and colliders in the world (enabled, on active objects).
  int bodyCount() const;
  int colliderCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace spindrop
