/*
 * Keeps a body's settings in the component itself and reaches its Box2D body through the record
 * the world hangs on it. A changed setting flags both record and world, velocities go straight to
 * the Box2D body, and forces gather in the record for the next step. Without a record, settings
 * are still stored, while velocities and forces are dropped.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"

namespace spindrop {
namespace {

BodyRecord* RecordOf(void* body) { return static_cast<BodyRecord*>(body); }

}  // namespace

// The body and world pointers keep their null defaults, so two components never share one record.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf(other),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_),
      linearDrag_(other.linearDrag_),
      angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_),
      bodyType_(other.bodyType_) {}

void Rigidbody2D::MarkChanged() {
  BodyRecord* record = RecordOf(body_);
  if (!record) return;
  record->settingsChanged = true;
  world_->SettingsChanged();
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (type == bodyType_) return;
  // Stored before the world is told, so that the world finds the new type when it reads the body.
  bodyType_ = type;
  if (world_) world_->BodyTypeChanged(*this);
}

BodyRecord* Rigidbody2D::MovingRecord() const {
  return bodyType_ == BodyType::Dynamic ? RecordOf(body_) : nullptr;
}

Vec2 Rigidbody2D::velocity() const {
  const BodyRecord* record = MovingRecord();
  return record ? ToUnits(record->body->GetLinearVelocity()) : Vec2{};
}

// Box2D wakes a body given a speed, and its count of slow seconds starts again.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
  BodyRecord* record = MovingRecord();
  if (!record) return;
  record->body->SetLinearVelocity(ToMetres(velocity));
  if (velocity.x != 0.0f || velocity.y != 0.0f) record->shapeless.sleepTime = 0.0f;
}

float Rigidbody2D::angularVelocity() const {
  const BodyRecord* record = MovingRecord();
  return record ? ToDegrees(record->body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  BodyRecord* record = MovingRecord();
  if (!record) return;
  record->body->SetAngularVelocity(ToRadians(degreesPerSecond));
  if (degreesPerSecond != 0.0f) record->shapeless.sleepTime = 0.0f;
}

void Rigidbody2D::AddForce(Vec2 force) {
  BodyRecord* record = RecordOf(body_);
  if (!record) return;
  // Added, not assigned: several calls before one step sum up.
  record->force += ToMetres(force);
  world_->ForceQueued();
}

void Rigidbody2D::AddTorque(float torque) {
  BodyRecord* record = RecordOf(body_);
  if (!record) return;
  // Torque holds length squared, so the unit scale divides twice: at 100 units to the metre, 20000
  // becomes 2.
  record->torque += torque / (kUnitsPerMetre * kUnitsPerMetre);
  world_->ForceQueued();
}

void Rigidbody2D::OnEnable() { Engine::Current().physics().Add(*this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnDestroy() {
  if (world_) world_->Remove(*this);
}

}  // namespace spindrop
