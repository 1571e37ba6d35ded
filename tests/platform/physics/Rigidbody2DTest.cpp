#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/PhysicsScene.h"
#include "platform/physics/Rigidbody2D.h"

namespace spindrop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Semi-implicit Euler, as Box2D steps: after n steps of dt under acceleration
// a, the distance is a * dt^2 * n (n + 1) / 2.
constexpr float kFallInOneSecond = 981.0f * 0.02f * 0.02f * 50.0f * 51.0f / 2.0f;

class BodyTest : public PhysicsScene {};

TEST_F(BodyTest, GravityIsInCanvasUnits) {
  EXPECT_FLOAT_EQ(world.gravity().y, -981.0f);
  for (float gravityScale : {0.0f, 1.0f, 2.0f}) {
    // The balls stand 1000 apart with a radius of 10, so none disturbs another's fall.
    GameObject& ball = Make("Ball", {gravityScale * 1000.0f, 0.0f});
    AddBody(ball, BodyType::Dynamic).SetGravityScale(gravityScale);
    AddCircle(ball, 10.0f, false);
  }
  Frames(50);
  for (const auto& root : engine.scenes().active().roots()) {
    // The scale is read back from each body, so every root in this scene must carry a Rigidbody2D.
    const float gravityScale = root->GetComponent<Rigidbody2D>()->gravityScale();
    // At scale 1 this is 981 * 0.0004 * 1275, about 500.3 units. The continuous formula would give
    // 490.5, well outside the tolerance.
    EXPECT_NEAR(root->transform().position().y, -kFallInOneSecond * gravityScale, 0.5f);
    EXPECT_NEAR(root->GetComponent<Rigidbody2D>()->velocity().y, -981.0f * gravityScale, 0.5f);
  }
}

// Pushes its body every physics step, as the game's weapons are pushed.
class Pusher : public ComponentOf<Pusher> {
 public:
  // A force lasts for a single step, so a steady push has to be added again in each one.
  void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(force); }
  Vec2 force;
};

TEST_F(BodyTest, ForcesActForOneStepAndHonourTheMass) {
  GameObject& rocket = Make("Rocket", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(rocket, BodyType::Dynamic);
  // Set before the box is attached: the mass must still be 2 once the body has a shape.
  body.SetMass(2.0f);
  AddBox(rocket, {20.0f, 20.0f}, false);
  // The push is 3924 against a weight of 1962. The 1962 left over on a mass of 2 gives 981
  // upwards, so the rocket climbs as far as it would have fallen.
  rocket.AddComponent<Pusher>().force = {0.0f, 2.0f * 981.0f * 2.0f};  // twice its weight
  Frames(50);
  EXPECT_NEAR(rocket.transform().position().y, kFallInOneSecond, 0.5f);

  // With the pusher off and gravity gone, the one force below is all that acts.
  rocket.GetComponent<Pusher>()->SetEnabled(false);
  world.SetGravity({0.0f, 0.0f});
  body.SetVelocity({0.0f, 0.0f});
  body.AddForce({1000.0f, 0.0f});  // 500 units/s^2 on 2 kg, for one step
  Frames(3);
  // One step gives 10 units/s; a force that stayed on for all three would give 30.
  EXPECT_NEAR(body.velocity().x, 500.0f * 0.02f, 0.01f);
}

// With only triggers in the world the engine moves the bodies itself: a force
// still acts for one step, and one given while the body was not dynamic is
// dropped rather than kept for when it is.
TEST_F(BodyTest, ForcesAmongTriggersActOnceAndOnlyOnDynamicBodies) {
  world.SetGravity({0.0f, 0.0f});
  for (bool dynamicFirst : {false, true}) {
    GameObject& dart = Make("Dart", {dynamicFirst ? 0.0f : 1000.0f, 0.0f});
    Rigidbody2D& body = AddBody(dart, dynamicFirst ? BodyType::Dynamic : BodyType::Kinematic);
    body.SetMass(2.0f);
    AddBox(dart, {20.0f, 20.0f}, true);
    Frames(2);
    body.AddForce({1000.0f, 0.0f});  // 500 units/s^2 on 2 kg, for one step
    Frames(1);
    body.SetBodyType(BodyType::Dynamic);
    Frames(3);
    EXPECT_NEAR(body.velocity().x, dynamicFirst ? 500.0f * 0.02f : 0.0f, 0.01f)
        << "dynamic first " << dynamicFirst;
  }
}

// Steps after the first read no mass data: a later change still counts.
TEST_F(BodyTest, AMassSetAfterStepsTakesEffectAtTheNextStep) {
  world.SetGravity({0.0f, 0.0f});
  GameObject& cart = Make("Cart", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(cart, BodyType::Dynamic);
  AddBox(cart, {20.0f, 20.0f}, false);
  Frames(5);
  body.SetMass(4.0f);
  body.AddForce({1000.0f, 0.0f});  // 250 units/s^2 on 4 kg, for one step
  Frames(1);
  EXPECT_NEAR(body.velocity().x, 250.0f * 0.02f, 0.01f);
}

TEST_F(BodyTest, TorqueTurnsByTheInertiaOfTheShapes) {
  world.SetGravity({0.0f, 0.0f});
  for (bool freeze : {false, true}) {
    GameObject& piece = Make("Piece", {freeze ? 1000.0f : 0.0f, 0.0f});
    Rigidbody2D& body = AddBody(piece, BodyType::Dynamic);
    // Drag would slow the spin in each step and spoil the exact figures below.
    body.SetAngularDrag(0.0f);
    body.SetFreezeRotation(freeze);
    AddBox(piece, {100.0f, 100.0f}, false);
    body.AddTorque(10000.0f);  // 1 N m on a 1 m box of 1 kg: I = 1/6 kg m^2
    Frames(1);
    // A torque of 1 over an inertia of 1/6 is 6 rad/s^2; one step of it gives 0.12 rad/s, about
    // 6.9 degrees per second.
    const float expected = freeze ? 0.0f : 6.0f * 0.02f * 180.0f / 3.14159265f;
    EXPECT_NEAR(body.angularVelocity(), expected, 0.01f) << "freeze " << freeze;
    Frames(10);
    // Ten steps at constant speed are 0.2 s. The extra 0.02 s is the first step, which already
    // turned the piece at its new speed: about 1.5 degrees in all.
    EXPECT_NEAR(piece.transform().rotation(), expected * 0.2f + expected * 0.02f, 0.05f);
  }
}

TEST_F(BodyTest, VelocityIsInUnitsAndDegreesPerSecond) {
  world.SetGravity({0.0f, 0.0f});
  GameObject& puck = Make("Puck", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(puck, BodyType::Dynamic);
  body.SetAngularDrag(0.0f);
  AddCircle(puck, 10.0f, false);
  body.SetVelocity({100.0f, -50.0f});
  body.SetAngularVelocity(90.0f);
  // Fifty steps are one second, so the distances equal the speeds.
  Frames(50);
  EXPECT_NEAR(puck.transform().position().x, 100.0f, 0.01f);
  EXPECT_NEAR(puck.transform().position().y, -50.0f, 0.01f);
  EXPECT_NEAR(puck.transform().rotation(), 90.0f, 0.01f);
  EXPECT_NEAR(body.velocity().x, 100.0f, 0.001f);
}

TEST_F(BodyTest, PlacingADynamicBodyMovesItAndKeepsItsSpeed) {
  GameObject& ball = Make("Ball", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(ball, BodyType::Dynamic);
  AddCircle(ball, 10.0f, false);
  Frames(10);
  const float speed = body.velocity().y;
  ball.transform().SetPosition({500.0f, 0.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(ball.transform().position().x, 500.0f);
  // Ten steps of falling give a speed of about -196; the next step makes it -216 and moves the
  // ball 4.3 down. Had placing it cleared the speed, it would be only 0.4.
  EXPECT_NEAR(ball.transform().position().y, (speed - 981.0f * 0.02f) * 0.02f, 0.01f);
}

TEST_F(BodyTest, StaticBodyUnderATurningParentTurnsWithIt) {
  GameObject& pivot = Make("Pivot", {0.0f, 0.0f});
  pivot.AddComponent<PlacementMover>().degreesPerStep = 9.0f;
  GameObject& arm = Make("Arm", {200.0f, 0.0f}, &pivot);
  AddBody(arm, BodyType::Static);
  AddBox(arm, {40.0f, 40.0f}, true);
  GameObject& probe = Make("Probe", {0.0f, 200.0f});  // where the arm is after 90 degrees
  AddBox(probe, {40.0f, 40.0f}, true);

  // Six steps turn the arm 54 degrees, to about (118, 162), still clear of the probe. Six more
  // take it past 90.
  Frames(6);
  EXPECT_THAT(Triggers(probe), IsEmpty());
  Frames(6);
  EXPECT_THAT(Triggers(probe), ElementsAre("Arm"));
}

// What a falling body carries falls with it, in Box2D's step (a solid body) and
// in the engine's own (triggers only), whether it has a body of its own or is
// one of the falling body's shapes.
TEST_F(BodyTest, WhatAFallingBodyCarriesFallsWithIt) {
  struct Case {
    bool solidCarrier;
    bool riderHasBody;
  };
  float x = 0.0f;
  for (const Case& c :
       {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
    x += 1000.0f;
    GameObject& carrier = Make("Carrier", {x, 0.0f});
    AddBody(carrier, BodyType::Dynamic);
    AddBox(carrier, {20.0f, 20.0f}, !c.solidCarrier);
    GameObject& rider = Make("Rider", {x + 100.0f, 0.0f}, &carrier);
    if (c.riderHasBody) AddBody(rider, BodyType::Kinematic);
    AddBox(rider, {20.0f, 20.0f}, true);
    GameObject& probe = Make("Probe", {x + 100.0f, -200.0f});  // reached after 32 steps
    AddBox(probe, {40.0f, 40.0f}, true);
    Frames(25);
    EXPECT_THAT(Triggers(probe), IsEmpty());
    Frames(15);
    EXPECT_THAT(Triggers(probe), ElementsAre("Rider"))
        << "solid " << c.solidCarrier << ", own body " << c.riderHasBody;
  }
}

// Sticks its weapon into the first target it touches, as the game's weapon does:
// the weapon becomes the target's child and its body static.
class Sticker : public ComponentOf<Sticker> {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    // The stuck weapon later meets Below as well, which must not become its parent.
    if (other.gameObject().name() != "Target") return;
    transform().SetParent(&other.transform());
    GetComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Static);
    // Noted after both changes, so any later difference means that something moved the weapon
    // against its target.
    stuckAt = transform().localPosition();
  }
  Vec2 stuckAt;
};

TEST_F(BodyTest, BodyMadeStaticInsideAContactHandlerFollowsItsNewParent) {
  GameObject& target = Make("Target", {0.0f, -300.0f});
  AddBody(target, BodyType::Kinematic);
  AddCircle(target, 100.0f, true);
  target.AddComponent<PlacementMover>().degreesPerStep = 5.0f;
  GameObject& weapon = Make("Weapon", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(weapon, BodyType::Dynamic);
  AddBox(weapon, {20.0f, 60.0f}, true);
  Sticker& sticker = weapon.AddComponent<Sticker>();
  // Below the target: the stuck weapon reaches it only once the target has
  // turned about half way round.
  GameObject& below = Make("Below", {0.0f, -440.0f});
  AddBox(below, {40.0f, 40.0f}, true);

  // The weapon's lower edge starts at -30 and the target's top is at -200. Falling those 170 units
  // takes about 29 steps, which leaves a few to spare.
  Frames(35);
  ASSERT_EQ(weapon.transform().parent(), &target.transform());
  EXPECT_EQ(body.bodyType(), BodyType::Static);
  EXPECT_EQ(body.velocity().y, 0.0f);
  Frames(20);  // 100 degrees further: still on its way round
  EXPECT_THAT(Triggers(below), IsEmpty());
  // Another 150 degrees carry the weapon past the lowest point, where Below is.
  Frames(30);
  EXPECT_THAT(Triggers(below), ElementsAre("Weapon"));
  EXPECT_THAT(Triggers(weapon), ElementsAre("Target", "Below"));
  // Compared exactly: a static body must write nothing back into the placement of its object.
  EXPECT_EQ(weapon.transform().localPosition(), sticker.stuckAt) << "neither falls nor drifts";
}

TEST_F(BodyTest, SwitchingTypeStopsOrStartsTheFall) {
  struct Case {
    BodyType to;
    bool falls;
  };
  // Each ball is already falling when it is switched. The last case sets the type it already has,
  // which must not interrupt the fall.
  for (const Case& c : {Case{BodyType::Kinematic, false}, Case{BodyType::Static, false},
                        Case{BodyType::Dynamic, true}}) {
    GameObject& ball = Make("Ball", {0.0f, 0.0f});
    Rigidbody2D& body = AddBody(ball, BodyType::Dynamic);
    AddCircle(ball, 10.0f, false);
    Frames(10);
    body.SetBodyType(c.to);
    const float y = ball.transform().position().y;
    // The probe's top is 30 below the ball's centre and the ball's radius is 10, leaving a gap of
    // 20. A ball that keeps falling covers about 60 in ten steps and enters it; a stopped one
    // never does.
    GameObject& probe = Make("Probe", {0.0f, y - 40.0f});
    AddBox(probe, {40.0f, 20.0f}, true);
    Frames(10);
    EXPECT_EQ(ball.transform().position().y < y - 10.0f, c.falls) << static_cast<int>(c.to);
    EXPECT_EQ(body.velocity().y != 0.0f, c.falls);
    EXPECT_EQ(Triggers(probe).size(), c.falls ? 1u : 0u) << "the body stays with its object";
    if (c.to != BodyType::Dynamic) {
      body.SetBodyType(BodyType::Dynamic);
      Frames(10);
      EXPECT_LT(ball.transform().position().y, y - 10.0f) << "dynamic again";
    }
    // The next case starts at the same place, so nothing may be left there to meet.
    Destroy(ball);
    Destroy(probe);
  }
}

// A body with triggers only has nothing to do in Box2D until it turns
// dynamic: its settings, its place and a speed given at once must all hold.
TEST_F(BodyTest, TriggerOnlyBodyTurnedDynamicStartsWhereItsObjectIs) {
  GameObject& ball = Make("Ball", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(ball, BodyType::Kinematic);
  body.SetGravityScale(0.0f);
  AddCircle(ball, 10.0f, true);
  Frames(5);
  // No step runs between the move and the switch, so the body must start from 300 and not from
  // where the last step saw it.
  ball.transform().SetLocalPosition({300.0f, 0.0f});
  body.SetBodyType(BodyType::Dynamic);
  body.SetVelocity({100.0f, 0.0f});
  EXPECT_EQ(body.velocity(), Vec2(100.0f, 0.0f)) << "before any step";
  Frames(50);
  // 300 plus one second at 100 units/s.
  EXPECT_NEAR(ball.transform().position().x, 400.0f, 0.01f);
  EXPECT_EQ(ball.transform().position().y, 0.0f) << "its gravity scale holds";

  body.SetBodyType(BodyType::Static);
  GameObject& probe = Make("Probe", {600.0f, 0.0f});
  AddBox(probe, {40.0f, 40.0f}, true);
  Frames(2);
  // The ball rests at 400 and the probe begins at 580, so contact can come only from the placement
  // that follows.
  EXPECT_THAT(Triggers(probe), IsEmpty());
  ball.transform().SetPosition({600.0f, 0.0f});
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("Ball")) << "a static body's triggers follow its object";
}

TEST_F(BodyTest, CopiesTakeTheSettingsAndAPlaceOfTheirOwn) {
  GameObject& original = Make("Ball", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(original, BodyType::Dynamic);
  body.SetGravityScale(0.5f);
  AddCircle(original, 10.0f, true).SetCategoryBits(0x0004);
  Frames(5);
  GameObject& copy = Instantiate(original);
  // The copy's body and collider are in the world at once, before any step.
  EXPECT_EQ(world.bodyCount(), 2);
  EXPECT_EQ(world.colliderCount(), 2);
  EXPECT_EQ(copy.GetComponent<Rigidbody2D>()->gravityScale(), 0.5f);
  EXPECT_EQ(copy.GetComponent<Collider2D>()->categoryBits(), 0x0004);

  Destroy(original);
  Frames(1);
  EXPECT_EQ(world.bodyCount(), 1);
  EXPECT_EQ(world.colliderCount(), 1);
  // The original is gone by now, so the copy has to fall by a body of its own.
  const float y = copy.transform().position().y;
  Frames(5);
  EXPECT_LT(copy.transform().position().y, y);
}

}  // namespace
}  // namespace spindrop
