#pragma once

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

class PhysicsWorld;
struct BodyRecord;

// A physics body. Dynamic bodies are moved by forces and write their placement
// back to the object; kinematic and static bodies follow the object's placement
// (a static body under a turning parent turns with it). Units are canvas units.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  Rigidbody2D() = default;
  // A copy carries the settings, not the original's place in the world.
  Rigidbody2D(const Rigidbody2D& other);

  BodyType bodyType() const { return bodyType_; }
  // Takes effect at once, also from a contact handler.
  void SetBodyType(BodyType type);

  // Settings take effect at the next physics step.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale) { Change(gravityScale_, scale); }
  float mass() const { return mass_; }
  void SetMass(float mass) { Change(mass_, mass); }
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag) { Change(linearDrag_, drag); }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { Change(angularDrag_, drag); }
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze) { Change(freezeRotation_, freeze); }

  // A dynamic body's motion, in units and degrees per second. Kinematic and
  // static bodies move only with their object's placement: they read zero and
  // ignore these, as does a body not in the world (its object hidden).
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A force for the next physics step, in canvas units (mass x units / s^2).
  void AddForce(Vec2 force);
  // A torque for the next physics step, in canvas units (mass x units^2 / s^2).
  void AddTorque(float torque);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  // The world's record of a dynamic body in the world, else null.
  BodyRecord* MovingRecord() const;
  // Sets a setting; the world reads them again only after such a change.
  template <class T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    MarkChanged();
  }
  void MarkChanged();

  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;

  BodyType bodyType_ = BodyType::Dynamic;
  void* body_ = nullptr;           // the world's body; null until the world has made it
  PhysicsWorld* world_ = nullptr;  // the world that made it
};

}  // namespace spindrop
