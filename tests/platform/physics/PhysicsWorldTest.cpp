#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace spindrop {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PhysicsWorldTest : public PhysicsScene {};

TEST_F(PhysicsWorldTest, DynamicBoxLandsOnASolidBoxAndBothHearOfItOnce) {
  for (bool groundHasBody : {true, false}) {
    const float x = groundHasBody ? 0.0f : 1000.0f;
    GameObject& ground = Make("Ground", {x, -200.0f});
    if (groundHasBody) AddBody(ground, BodyType::Static);
    BoxCollider2D& floor = AddBox(ground, {400.0f, 50.0f}, false);
    GameObject& crate = Make("Crate", {x, 0.0f});
    Rigidbody2D& body = AddBody(crate, BodyType::Dynamic);
    BoxCollider2D& side = AddBox(crate, {50.0f, 50.0f}, false);

    Frames(60);
    const char* what = groundHasBody ? "static body" : "collider without a body";
    EXPECT_NEAR(crate.transform().position().y, -150.0f, 3.0f) << what << ": rests on top";
    ASSERT_THAT(Log(crate).collisions, SizeIs(1)) << what;
    ASSERT_THAT(Log(ground).collisions, SizeIs(1)) << what;

    const Collision2D& hit = Log(crate).collisions[0];
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_EQ(hit.otherCollider, &side);
    EXPECT_EQ(hit.rigidbody, ground.GetComponent<Rigidbody2D>());
    EXPECT_EQ(hit.gameObject, &ground);
    EXPECT_NEAR(hit.point.y, -175.0f, 3.0f);
    EXPECT_GT(hit.relativeVelocity.y, 300.0f) << "the ground comes up at the falling crate";

    const Collision2D& felt = Log(ground).collisions[0];
    EXPECT_EQ(felt.collider, &side);
    EXPECT_EQ(felt.rigidbody, &body);
    EXPECT_EQ(felt.gameObject, &crate);
    EXPECT_FLOAT_EQ(felt.relativeVelocity.y, -hit.relativeVelocity.y);
  }
}

// Once everything in it sleeps the world skips its steps: what wakes it must
// still be seen.
TEST_F(PhysicsWorldTest, ASleepingWorldWakesForAPushAndForAVelocity) {
  GameObject& ground = Make("Ground", {0.0f, -200.0f});
  AddBox(ground, {400.0f, 50.0f}, false);
  GameObject& crate = Make("Crate", {0.0f, -150.0f});
  Rigidbody2D& body = AddBody(crate, BodyType::Dynamic);
  AddBox(crate, {50.0f, 50.0f}, false);
  Frames(150);  // well past the time Box2D takes to put a resting body to sleep
  ASSERT_NEAR(crate.transform().position().y, -150.0f, 3.0f);

  GameObject& pusher = Make("Pusher", {-200.0f, -150.0f});
  AddBody(pusher, BodyType::Kinematic);
  AddBox(pusher, {50.0f, 50.0f}, false);
  Frames(2);
  pusher.transform().SetPosition({-30.0f, -150.0f});  // into the crate's side
  Frames(10);
  EXPECT_THAT(Log(pusher).collisions, SizeIs(1)) << "the placed box meets the sleeping crate";
  EXPECT_GT(crate.transform().position().x, 15.0f) << "and pushes it aside";

  Frames(150);
  const Vec2 rested = crate.transform().position();
  body.SetVelocity({0.0f, 300.0f});
  Frames(5);
  EXPECT_GT(crate.transform().position().y, rested.y + 20.0f) << "a velocity wakes it";
}

TEST_F(PhysicsWorldTest, SolidContactsFollowTheMasks) {
  GameObject& ground = Make("Ground", {0.0f, -200.0f});
  AddBox(ground, {400.0f, 50.0f}, false).SetMaskBits(0xFFFF & ~0x0002);
  GameObject& ghost = Make("Ghost", {0.0f, 0.0f});
  AddBody(ghost, BodyType::Dynamic);
  AddBox(ghost, {50.0f, 50.0f}, false).SetCategoryBits(0x0002);
  Frames(60);
  EXPECT_LT(ghost.transform().position().y, -400.0f) << "falls through";
  EXPECT_TRUE(Log(ghost).collisions.empty());
}

// Makes and removes bodies from inside a contact handler.
class Spawner : public ComponentOf<Spawner> {
 public:
  void OnCollisionEnter2D(const Collision2D& collision) override {
    GameObject& spawned = engine->scenes().active().CreateObject("Spawned");
    spawned.transform().SetPosition({1000.0f, 0.0f});  // clear of this ground
    spawned.AddComponent<Rigidbody2D>();
    spawned.AddComponent<CircleCollider2D>().SetRadius(10.0f);
    collision.rigidbody->SetEnabled(false);  // takes the other body out of the world
  }
  Engine* engine = nullptr;
};

TEST_F(PhysicsWorldTest, HandlersMayMakeAndRemoveBodies) {
  GameObject& ground = Make("Ground", {0.0f, -200.0f});
  AddBody(ground, BodyType::Static);
  AddBox(ground, {400.0f, 50.0f}, false);
  ground.AddComponent<Spawner>().engine = &engine;
  GameObject& crate = Make("Crate", {0.0f, 0.0f});
  AddBody(crate, BodyType::Dynamic);
  AddBox(crate, {50.0f, 50.0f}, false);

  Frames(60);
  EXPECT_THAT(Log(ground).collisions, SizeIs(1));
  EXPECT_EQ(world.bodyCount(), 2) << "the ground and the spawned one";
  EXPECT_EQ(world.colliderCount(), 3);
  const float y = crate.transform().position().y;
  Frames(5);
  EXPECT_EQ(crate.transform().position().y, y) << "a body out of the world stays put";
}

TEST_F(PhysicsWorldTest, ObjectsOutlivingTheWorldForgetIt) {
  auto world = std::make_unique<PhysicsWorld>();
  GameObject loose("Loose");
  auto& body = loose.AddComponent<Rigidbody2D>();
  auto& box = loose.AddComponent<BoxCollider2D>();
  world->Add(body);
  world->Add(box);
  world->Step(0.02f);
  EXPECT_EQ(world->bodyCount(), 1);
  world.reset();
  EXPECT_EQ(body.velocity().y, 0.0f);
  EXPECT_FALSE(box.IsTouching(box));
}

}  // namespace
}  // namespace spindrop

namespace spindrop {
namespace {

// A blade 80 long that jumps 300 a step passes a star and a thin bar it never
// touches at a step's end; the sweep finds them in the order met, leaves out
// what it touched at the start and what its mask does not meet, and marks what
// it still touches at the end.
class SweepTest : public PhysicsScene {};

TEST_F(SweepTest, FindsWhatAFastColliderPassedBetweenTwoSteps) {
  GameObject& blade = Make("Blade", {0.0f, 0.0f});
  AddBody(blade, BodyType::Kinematic);
  BoxCollider2D& bladeBox = AddBox(blade, {20.0f, 80.0f}, true);
  bladeBox.SetMaskBits(0x0002);
  auto place = [&](const char* name, Vec2 at, std::uint16_t category) -> GameObject& {
    GameObject& object = Make(name, at);
    AddCircle(object, 20.0f, true).SetCategoryBits(category);
    return object;
  };
  place("Start", {0.0f, 30.0f}, 0x0002);
  place("Bar", {0.0f, 210.0f}, 0x0002);
  place("Star", {0.0f, 120.0f}, 0x0002);
  place("Unmet", {0.0f, 180.0f}, 0x0004);
  place("End", {0.0f, 320.0f}, 0x0002);
  place("Beside", {200.0f, 180.0f}, 0x0002);
  Frames(1);
  blade.transform().SetPosition({0.0f, 300.0f});
  Frames(1);

  const auto touches = world.Sweep(bladeBox, {0.0f, 0.0f}, {0.0f, 300.0f});
  std::vector<std::string> names;
  for (const auto& touch : touches) names.push_back(touch.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Star", "Bar", "End"}));
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_FALSE(touches[0].touchingAtEnd);
  EXPECT_FALSE(touches[1].touchingAtEnd);
  EXPECT_TRUE(touches[2].touchingAtEnd);
  EXPECT_NEAR(touches[0].fraction, (120.0f - 20.0f - 40.0f) / 300.0f, 0.02f);
  // The step's own overlap test saw only what the blade ended in.
  EXPECT_EQ(Triggers(blade), (std::vector<std::string>{"Start", "End"}));
}

}  // namespace
}  // namespace spindrop
