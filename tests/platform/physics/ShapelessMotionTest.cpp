/*
 * Checks the engine's own motion step for shapeless bodies against Box2D. Each Motion case is
 * turned into two identical bodies in separate worlds, one advanced by b2World::Step and the other
 * by MoveShapelessBody. Both get the same mass data before the first step, and the ShapelessState
 * is told of that mass and then carried through the whole run. After every step the two bodies are
 * compared without tolerance.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/physics/ShapelessMotion.h"

namespace spindrop {
namespace {

constexpr float kStep = 0.02f;
constexpr int kSteps = 150;
// b2Vec2's own default leaves it unset.
const b2Vec2 kStill(0.0f, 0.0f);

struct Motion {
  const char* name;
  float gravityScale;
  b2Vec2 velocity;
  float spin;
  float linearDamping;
  float angularDamping;
  b2Vec2 force;  // each step
  float torque;
  b2Vec2 centre;  // of mass, in the body
  bool fixedRotation;
  bool fallsAsleep = false;  // within the steps
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const Motion& m, std::ostream* os) { *os << m.name; }

b2Body& MakeBody(b2World& world, const Motion& m) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(1.25f, 3.5f);
  def.angle = 0.3f;
  def.gravityScale = m.gravityScale;
  def.linearVelocity = m.velocity;
  def.angularVelocity = m.spin;
  def.linearDamping = m.linearDamping;
  def.angularDamping = m.angularDamping;
  def.fixedRotation = m.fixedRotation;
  b2Body& body = *world.CreateBody(&def);
  return body;
}

b2MassData MassOf(const Motion& m) {
  b2MassData data;
  data.mass = 0.7f;
  data.center = m.centre;
  // Box2D wants the inertia about the body's origin and subtracts mass times squared centre
  // distance itself. Adding that term here leaves 0.09 about the centre of mass: for centre (0.05,
  // 0.4) it is 0.09 + 0.7 * 0.1625 = 0.20375.
  data.I = 0.09f + data.mass * b2Dot(m.centre, m.centre);
  return data;
}

bool Same(const b2Body& a, const b2Body& b) {
  const b2Transform& x = a.GetTransform();
  const b2Transform& y = b.GetTransform();
  return x.p == y.p && x.q.s == y.q.s && x.q.c == y.q.c && a.GetAngle() == b.GetAngle() &&
         a.GetLinearVelocity() == b.GetLinearVelocity() &&
         a.GetAngularVelocity() == b.GetAngularVelocity() && a.IsAwake() == b.IsAwake();
}

// The same body stepped by Box2D's world and moved by the engine: every
// placement, velocity and the moment it falls asleep agree to the bit.
class ShapelessMotionTest : public testing::TestWithParam<Motion> {};

TEST_P(ShapelessMotionTest, MovesABodyExactlyAsTheWorldStepDoes) {
  const Motion& m = GetParam();
  const b2Vec2 gravity(0.0f, -9.81f);
  b2World stepped(gravity), moved(gravity);
  b2Body& reference = MakeBody(stepped, m);
  b2Body& body = MakeBody(moved, m);
  const b2MassData mass = MassOf(m);
  reference.SetMassData(&mass);
  body.SetMassData(&mass);
  ShapelessState state;
  state.MassSet(body, mass);

  for (int i = 0; i < kSteps; ++i) {
    // Step clears forces, so they are applied anew each time. Passing false keeps a sleeping body
    // asleep.
    reference.ApplyForceToCenter(m.force, false);
    reference.ApplyTorque(m.torque, false);
    stepped.Step(kStep, 8, 3);
    if (body.IsAwake()) MoveShapelessBody(body, m.force, m.torque, gravity, kStep, state);
    // Stops at the first differing step, since later ones would only inherit the difference.
    ASSERT_TRUE(Same(reference, body)) << "step " << i;
  }
  EXPECT_EQ(body.IsAwake(), !m.fallsAsleep);
}

// The fast case exceeds Box2D's per-step limits: 150 * 0.02 = 3 metres against 2, and 120 * 0.02 =
// 2.4 radians against half of pi. The drifting case stays under the sleep tolerances.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ShapelessMotionTest,
    testing::Values(
        Motion{"Falls", 1.0f, {0.4f, 2.0f}, 0.0f, 0.0f, 0.0f, kStill, 0.0f, kStill, false},
        Motion{"SpinsWithDrag", 1.0f, {-1.0f, 0.5f}, 6.0f, 0.8f, 1.5f, kStill, 0.0f, kStill, false},
        Motion{"PushedOffItsCentre",
               0.0f,
               {0.0f, 0.0f},
               0.0f,
               0.0f,
               0.0f,
               {0.0f, 3.0f},
               0.02f,
               {0.05f, 0.4f},
               false},
        Motion{"TooFastAndTooQuickATurn",
               0.0f,
               {150.0f, -40.0f},
               120.0f,
               0.0f,
               0.0f,
               kStill,
               0.0f,
               {0.1f, -0.2f},
               false},
        Motion{"DriftsSlowlyAndFallsAsleep",
               0.0f,
               {0.004f, 0.0f},
               0.01f,
               0.0f,
               0.0f,
               kStill,
               0.0f,
               {0.0f, 0.3f},
               false,
               true},
        Motion{"TurnsNotWithFixedRotation",
               0.5f,
               {0.0f, 1.0f},
               0.0f,
               0.0f,
               0.0f,
               kStill,
               0.5f,
               {0.2f, 0.0f},
               true}),
    [](const testing::TestParamInfo<Motion>& info) { return info.param.name; });

}  // namespace
}  // namespace spindrop
