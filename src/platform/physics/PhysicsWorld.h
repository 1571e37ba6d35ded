#pragma once

#include <memory>
#include <vector>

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
  // A component in the world changed a setting: the next step reads them.
  void SettingsChanged();
  // A body in the world was given a force or torque for the next step.
  void ForceQueued();
  // The collider is being freed: the contacts of this step still to be
  // delivered leave it out. One that only left the world still hears them.
  void Forget(const Collider2D& collider);

  // What a fast collider met between two steps. `mover`'s shape is carried
  // straight from its host at `from` to its host at `to` (positions in units,
  // its turn kept); each collider that could report a trigger overlap with it
  // and that it begins to touch on the way comes back with the share of the
  // way at which it is first touched, nearest first. What it touches at
  // `from` already is left out; `touchingAtEnd` tells what it still touches
  // at `to`, which the step's own trigger pass reports.
  struct SweptTouch {
    Collider2D* collider = nullptr;
    float fraction = 0.0f;
    bool touchingAtEnd = false;
  };
  std::vector<SweptTouch> Sweep(const Collider2D& mover, Vec2 from, Vec2 to) const;

  // Bodies and colliders in the world (enabled, on active objects).
  int bodyCount() const;
  int colliderCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace spindrop
