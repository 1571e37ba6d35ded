#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace spindrop {

// A physics body. Dynamic bodies are moved by forces and write their placement
// back to the object; kinematic and static bodies follow the object's placement
// (a static body under a turning parent turns with it). Units are canvas units.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  BodyType bodyType() const { return bodyType_; }
  void SetBodyType(BodyType type);

  float gravityScale = 1.0f;
  float mass = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A force for the next physics step, in canvas units (mass x units / s^2).
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  BodyType bodyType_ = BodyType::Dynamic;
  void* body_ = nullptr;  // the world's body; null until the world has made it
};

}  // namespace spindrop
