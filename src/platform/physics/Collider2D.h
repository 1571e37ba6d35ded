#pragma once

#include <cstdint>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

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

  // Settings take effect at the next physics step.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { Change(isTrigger_, trigger); }
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { Change(offset_, offset); }
  std::uint16_t categoryBits() const { return categoryBits_; }
  void SetCategoryBits(std::uint16_t bits) { Change(categoryBits_, bits); }
  std::uint16_t maskBits() const { return maskBits_; }
  void SetMaskBits(std::uint16_t bits) { Change(maskBits_, bits); }
  float friction() const { return friction_; }
  void SetFriction(float friction) { Change(friction_, friction); }
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness) { Change(bounciness_, bounciness); }
  float density() const { return density_; }
  void SetDensity(float density) { Change(density_, density); }

  // The body this collider belongs to: its own object's or the nearest parent's.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the two colliders overlap now (world placement); false when either
  // takes part in nothing (disabled, hidden, or its body out of the world).
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Sets a setting of this collider or of its shape; the world reads them
  // again only after such a change.
  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    MarkChanged();
  }

 private:
  friend class PhysicsWorld;
  void MarkChanged();

  bool isTrigger_ = false;
  Vec2 offset_;
  std::uint16_t categoryBits_ = 0x0001;
  std::uint16_t maskBits_ = 0xFFFF;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  float density_ = 1.0f;
  void* proxy_ = nullptr;          // the world's record of this collider
  PhysicsWorld* world_ = nullptr;  // the world that keeps the record
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { Change(size_, size); }

 private:
  Vec2 size_{100.0f, 100.0f};
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }

 private:
  float radius_ = 50.0f;
};

// A convex polygon of at most 8 points, counter-clockwise, in local units.
class PolygonCollider2D : public ComponentOf<PolygonCollider2D, Collider2D> {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { Change(points_, points); }

 private:
  std::vector<Vec2> points_;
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
