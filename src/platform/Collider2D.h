#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace spindrop {

class PhysicsWorld;
class Rigidbody2D;

// A collision shape on an object; with isTrigger it only reports overlaps.
// Trigger overlaps are reported between any two colliders of which one is a
// trigger and either has a body (its own or a parent's), also when neither body
// is dynamic; never two colliders of one body. Pairs meet only when each one's
// category is in the other's mask. Shapes scale with the object's lossyScale.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  // A copy carries the settings, not the original's place in the world.
  Collider2D(const Collider2D& other);

  bool isTrigger = false;
  Vec2 offset;
  std::uint16_t categoryBits = 0x0001;
  std::uint16_t maskBits = 0xFFFF;
  float friction = 0.4f;
  float bounciness = 0.0f;
  float density = 1.0f;

  // The body this collider belongs to: its own object's or the nearest parent's.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the two colliders overlap now (world placement); false when either
  // takes part in nothing (disabled, hidden, or its body out of the world).
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void* proxy_ = nullptr;          // the world's record of this collider
  PhysicsWorld* world_ = nullptr;  // the world that keeps the record
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{100.0f, 100.0f};
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius = 50.0f;
};

// A convex polygon of at most 8 points, counter-clockwise, in local units.
class PolygonCollider2D : public ComponentOf<PolygonCollider2D, Collider2D> {
 public:
  std::vector<Vec2> points;
};

// A solid contact as OnCollisionEnter2D receives it.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Rigidbody2D* rigidbody = nullptr;     // the other body
  GameObject* gameObject = nullptr;     // the other object
  Vec2 point;
  Vec2 relativeVelocity;  // the other's velocity minus this one's, at the point
};

}  // namespace spindrop
