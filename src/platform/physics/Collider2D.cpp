/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and a changed
 * setting only flags its record for the world to read later. The record and world pointers are
 * null while it is not registered, and the methods here check for that. IsTouching takes only
 * participation and shape kind from the records, and builds the geometry afresh from the current
 * transforms.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/b2_collision.h>

#include "platform/Engine.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace spindrop {
namespace {

// Builds the collider's shape where its object stands now; false when the
// shape is degenerate or invalid.
bool PlaceNow(const Collider2D& collider, ColliderShape& shape, b2Transform& pose) {
  // The shape is built with scale but an identity placement; position and rotation go into the
  // pose, which the overlap test applies.
  b2Transform identity;
  identity.SetIdentity();
  shape.Read(collider);
  const Transform& t = collider.transform();
  pose.Set(ToMetres(t.position()), ToRadians(t.rotation()));
  return shape.Build(t.lossyScale(), identity) == ColliderShape::Result::Built;
}

// A record still waiting for its body counts as absent.
const ColliderRecord* TakingPart(const void* proxy) {
  const auto* record = static_cast<const ColliderRecord*>(proxy);
  return record && !record->waitingForBody ? record : nullptr;
}

}  // namespace

// proxy_ and world_ are left to their null defaults, so two colliders never share one record.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      categoryBits_(other.categoryBits_),
      maskBits_(other.maskBits_),
      friction_(other.friction_),
      bounciness_(other.bounciness_),
      density_(other.density_) {}

void Collider2D::MarkChanged() {
  auto* record = static_cast<ColliderRecord*>(proxy_);
  if (!record) return;
  record->settingsChanged = true;
  world_->SettingsChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  const ColliderRecord* self = TakingPart(proxy_);
  const ColliderRecord* them = TakingPart(other.proxy_);
  if (!self || !them) return false;
  // Temporary shapes of the same kinds leave the world's own shapes untouched.
  ColliderShape selfShape(self->shape.kind());
  ColliderShape otherShape(them->shape.kind());
  b2Transform selfPose, otherPose;
  return PlaceNow(*this, selfShape, selfPose) && PlaceNow(other, otherShape, otherPose) &&
         b2TestOverlap(&selfShape.shape(), 0, &otherShape.shape(), 0, selfPose, otherPose);
}

void Collider2D::OnEnable() { Engine::Current().physics().Add(*this); }

void Collider2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

// The engine may already be gone at this point, so it is checked before Forget.
void Collider2D::OnDestroy() {
  if (world_) world_->Remove(*this);
  if (Engine::HasCurrent()) Engine::Current().physics().Forget(*this);
}

}  // namespace spindrop
