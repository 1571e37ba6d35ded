#include "platform/physics/ShapelessMotion.h"

#include <box2d/b2_body.h>
#include <box2d/b2_settings.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace spindrop {
namespace {

struct Motion {
  b2Vec2 centre;
  float angle;
  b2Vec2 velocity;
  float spin;
};

// Velocities first, then drag, as the island solver integrates them.
void Accelerate(const b2Body& body, b2Vec2 force, float torque, b2Vec2 gravity, float h,
                float inverseInertia, Motion& m) {
  const float mass = body.GetMass();
  m.velocity += h * (1.0f / mass) * (body.GetGravityScale() * mass * gravity + force);
  m.spin += h * inverseInertia * torque;
  m.velocity *= 1.0f / (1.0f + h * body.GetLinearDamping());
  m.spin *= 1.0f / (1.0f + h * body.GetAngularDamping());
}

// A step travels and turns no more than Box2D allows; the speed is cut to match.
void Travel(float h, Motion& m) {
  const b2Vec2 translation = h * m.velocity;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared)
    m.velocity *= b2_maxTranslation / translation.Length();
  const float rotation = h * m.spin;
  if (rotation * rotation > b2_maxRotationSquared) m.spin *= b2_maxRotation / b2Abs(rotation);
  m.centre += h * m.velocity;
  m.angle += h * m.spin;
}

// The origin from the centre, as Box2D works it out after its step. With the
// centre of mass at the origin the turned offset is a zero, and the origin is
// the centre to the bit: only a zero coordinate could take the zero's sign.
b2Vec2 OriginOf(const b2Body& body, const Motion& m) {
  const b2Vec2& offset = body.GetLocalCenter();
  const bool exactlyTheCentre = offset.x == 0.0f && offset.y == 0.0f && m.centre.x != 0.0f &&
                                m.centre.y != 0.0f && std::isfinite(m.angle);
  return exactlyTheCentre ? m.centre : m.centre - b2Mul(b2Rot(m.angle), offset);
}

void Place(b2Body& body, const Motion& m) {
  body.SetTransform(OriginOf(body, m), m.angle);
  body.SetLinearVelocity(m.velocity);
  body.SetAngularVelocity(m.spin);
}

bool Slow(const b2Body& body) {
  const float spin = body.GetAngularVelocity();
  const b2Vec2 velocity = body.GetLinearVelocity();
  return spin * spin <= b2_angularSleepTolerance * b2_angularSleepTolerance &&
         b2Dot(velocity, velocity) <= b2_linearSleepTolerance * b2_linearSleepTolerance;
}

// A body slow for long enough falls asleep, its velocities cleared.
void CountSlowTime(b2Body& body, float dt, float& sleepTime) {
  if (!body.GetWorld()->GetAllowSleeping()) return;
  if (!body.IsSleepingAllowed() || !Slow(body)) {
    sleepTime = 0.0f;
    return;
  }
  sleepTime += dt;
  if (sleepTime < b2_timeToSleep) return;
  body.SetAwake(false);
  sleepTime = 0.0f;
}

}  // namespace

void ShapelessState::MassSet(const b2Body& body, const b2MassData& data) {
  centre.reset();
  inverseInertia = 0.0f;
  if (data.I > 0.0f && !body.IsFixedRotation())
    inverseInertia = 1.0f / (data.I - body.GetMass() * b2Dot(data.center, data.center));
}

void MoveShapelessBody(b2Body& body, b2Vec2 force, float torque, b2Vec2 gravity, float dt,
                       ShapelessState& state) {
  Motion m{state.centre.value_or(body.GetWorldCenter()), body.GetAngle(), body.GetLinearVelocity(),
           body.GetAngularVelocity()};
  Accelerate(body, force, torque, gravity, dt, state.inverseInertia, m);
  Travel(dt, m);
  Place(body, m);
  state.centre = m.centre;
  CountSlowTime(body, dt, state.sleepTime);
}

}  // namespace spindrop
