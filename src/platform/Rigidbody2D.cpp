#include "platform/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsUnits.h"

namespace spindrop {
namespace {

BodyRecord* RecordOf(void* body) { return static_cast<BodyRecord*>(body); }

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf(other),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_),
      linearDrag_(other.linearDrag_),
      angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_),
      bodyType_(other.bodyType_) {}

void Rigidbody2D::MarkChanged() {
  if (BodyRecord* record = RecordOf(body_)) record->settingsChanged = true;
}

// Box2D callbacks never run game code, so the world is never locked here and
// the change can go to Box2D at once. Mass data and placement follow at the
// start of the next step. A body that stops being dynamic stops moving by
// itself: from now on only its object's placement moves it.
void Rigidbody2D::SetBodyType(BodyType type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (BodyRecord* record = RecordOf(body_)) {
    record->body->SetType(ToBox2D(type));
    if (type != BodyType::Dynamic) {
      record->body->SetLinearVelocity({0.0f, 0.0f});
      record->body->SetAngularVelocity(0.0f);
    }
    record->massDirty = true;
    record->placement.Clear();
  }
}

BodyRecord* Rigidbody2D::MovingRecord() const {
  return bodyType_ == BodyType::Dynamic ? RecordOf(body_) : nullptr;
}

Vec2 Rigidbody2D::velocity() const {
  const BodyRecord* record = MovingRecord();
  return record ? ToUnits(record->body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (BodyRecord* record = MovingRecord()) record->body->SetLinearVelocity(ToMetres(velocity));
}

float Rigidbody2D::angularVelocity() const {
  const BodyRecord* record = MovingRecord();
  return record ? ToDegrees(record->body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (BodyRecord* record = MovingRecord())
    record->body->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (BodyRecord* record = RecordOf(body_)) record->force += ToMetres(force);
}

void Rigidbody2D::AddTorque(float torque) {
  if (BodyRecord* record = RecordOf(body_))
    record->torque += torque / (kUnitsPerMetre * kUnitsPerMetre);
}

void Rigidbody2D::OnEnable() { Engine::Current().physics().Add(*this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnDestroy() {
  if (world_) world_->Remove(*this);
}

}  // namespace spindrop
