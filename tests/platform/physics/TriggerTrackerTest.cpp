#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/PhysicsScene.h"
#include "platform/common/Log.h"
#include "platform/physics/Collider2D.h"

namespace spindrop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TriggerTest : public PhysicsScene {};

TEST_F(TriggerTest, BodyMovedByPlacementEntersAStaticZoneOnce) {
  GameObject& zone = Make("Zone", {300.0f, 0.0f});
  AddBox(zone, {100.0f, 100.0f}, true);
  GameObject& target = Make("Target", {0.0f, 0.0f});
  AddBody(target, BodyType::Kinematic);
  AddBox(target, {50.0f, 50.0f}, false);
  target.AddComponent<PlacementMover>().step = {10.0f, 0.0f};

  Frames(20);  // right edge at 225: not yet in the zone (left edge 250)
  EXPECT_THAT(Triggers(zone), IsEmpty());
  Frames(5);
  EXPECT_THAT(Triggers(zone), ElementsAre("Target"));
  EXPECT_THAT(Triggers(target), ElementsAre("Zone"));

  Frames(5);  // still inside: no new enter
  EXPECT_THAT(Triggers(zone), ElementsAre("Target"));

  Frames(20);  // out the far side, then back in
  target.GetComponent<PlacementMover>()->step = {-10.0f, 0.0f};
  Frames(20);
  EXPECT_THAT(Triggers(zone), ElementsAre("Target", "Target"));
}

// Steps with nothing new to read from the objects take nothing in; whatever
// changes later, however far up the tree, is taken in at the next step.
TEST_F(TriggerTest, ChangesAfterStillStepsAreTakenIn) {
  GameObject& zone = Make("Zone", {0.0f, 0.0f});
  AddBody(zone, BodyType::Static);
  AddBox(zone, {100.0f, 100.0f}, true);
  GameObject& top = Make("Top", {1000.0f, 0.0f});
  GameObject& holder = Make("Holder", {1000.0f, 0.0f}, &top);
  GameObject& part = Make("Part", {1000.0f, 0.0f}, &holder);
  AddBody(part, BodyType::Kinematic);
  AddBox(part, {50.0f, 50.0f}, false);
  GameObject& carried = Make("Carried", {-1000.0f, 0.0f});
  AddBody(carried, BodyType::Static);
  AddBox(carried, {50.0f, 50.0f}, false);
  GameObject& grower = Make("Grower", {120.0f, 0.0f});
  AddBody(grower, BodyType::Kinematic);
  AddBox(grower, {10.0f, 10.0f}, false);
  GameObject& unwatched = Make("Unwatched", {0.0f, 500.0f});
  unwatched.AddComponent<PlacementMover>().degreesPerStep = 5.0f;
  Frames(3);
  EXPECT_THAT(Triggers(zone), IsEmpty());

  top.transform().SetPosition({0.0f, 0.0f});  // two levels above the body
  Frames(3);
  EXPECT_THAT(Triggers(zone), ElementsAre("Part"));

  // A parent nobody watched before: its own moves count from now on.
  GameObject& carrier = Make("Carrier", {-1000.0f, 300.0f});
  carried.transform().SetParent(&carrier.transform(), true);
  Frames(3);
  carrier.transform().SetPosition({0.0f, 300.0f});  // the part 300 below it
  Frames(1);
  EXPECT_THAT(Triggers(zone), ElementsAre("Part", "Carried"));

  Frames(3);
  grower.GetComponent<BoxCollider2D>()->SetSize({200.0f, 200.0f});
  Frames(1);
  EXPECT_THAT(Triggers(zone), ElementsAre("Part", "Carried", "Grower"));
}

TEST_F(TriggerTest, DynamicBodyFallsIntoTheTriggerChildOfAStaticBody) {
  GameObject& holder = Make("Holder", {0.0f, -300.0f});
  AddBody(holder, BodyType::Static);
  GameObject& sensor = Make("Sensor", {0.0f, -300.0f}, &holder);
  AddBox(sensor, {200.0f, 50.0f}, true);
  GameObject& ball = Make("Ball", {0.0f, 0.0f});
  AddBody(ball, BodyType::Dynamic);
  AddCircle(ball, 20.0f, false);

  Frames(45);
  // The sensor's own object and its body's object both hear of it.
  EXPECT_THAT(Triggers(sensor), ElementsAre("Ball"));
  EXPECT_THAT(Triggers(holder), ElementsAre("Ball"));
  EXPECT_THAT(Triggers(ball), ElementsAre("Sensor"));
  EXPECT_LT(ball.transform().position().y, -300.0f) << "a trigger does not stop the ball";
}

// Which overlapping pairs report, with no gravity so that nothing moves.
TEST_F(TriggerTest, PairsMeetWhenOneIsATriggerAndOneHasABody) {
  enum class Body { None, Dynamic, Kinematic, Static, SameAsA };
  struct Case {
    const char* what;
    Body a;
    bool aTrigger;
    Body b;
    bool bTrigger;
    bool meets;
  };
  const Case cases[] = {
      {"kinematic trigger, bare zone", Body::Kinematic, true, Body::None, false, true},
      {"kinematic solid, bare trigger", Body::Kinematic, false, Body::None, true, true},
      {"two kinematic, one trigger", Body::Kinematic, true, Body::Kinematic, false, true},
      {"two static, both triggers", Body::Static, true, Body::Static, true, true},
      {"dynamic solid, static trigger", Body::Dynamic, false, Body::Static, true, true},
      {"two bare triggers", Body::None, true, Body::None, true, false},
      {"two solids", Body::Kinematic, false, Body::Static, false, false},
      {"two colliders of one body", Body::Kinematic, true, Body::SameAsA, false, false},
  };
  world.SetGravity({0.0f, 0.0f});
  float x = 0.0f;
  for (const Case& c : cases) {
    GameObject& a = Make("A", {x, 0.0f});
    GameObject& b =
        c.b == Body::SameAsA ? Make("B", {x + 10.0f, 0.0f}, &a) : Make("B", {x + 10.0f, 0.0f});
    auto addBody = [&](GameObject& object, Body body) {
      if (body == Body::Dynamic) AddBody(object, BodyType::Dynamic);
      if (body == Body::Kinematic) AddBody(object, BodyType::Kinematic);
      if (body == Body::Static) AddBody(object, BodyType::Static);
    };
    addBody(a, c.a);
    addBody(b, c.b);
    AddBox(a, {50.0f, 50.0f}, c.aTrigger);
    AddBox(b, {50.0f, 50.0f}, c.bTrigger);
    Frames(1);
    EXPECT_EQ(Triggers(a).size(), c.meets ? 1u : 0u) << c.what;
    EXPECT_EQ(Triggers(b).size(), c.meets ? 1u : 0u) << c.what;
    x += 1000.0f;
  }
}

TEST_F(TriggerTest, CollidersFollowABodyAddedOrTakenAwayLater) {
  GameObject& zone = Make("Zone", {0.0f, 0.0f});
  AddBox(zone, {100.0f, 100.0f}, true);
  GameObject& handle = Make("Handle", {0.0f, 0.0f});
  GameObject& blade = Make("Blade", {20.0f, 0.0f}, &handle);
  AddBox(blade, {20.0f, 20.0f}, false);
  Frames(1);
  EXPECT_THAT(Triggers(zone), IsEmpty()) << "neither has a body yet";

  Rigidbody2D& body = AddBody(handle, BodyType::Kinematic);
  Frames(1);
  EXPECT_THAT(Triggers(zone), ElementsAre("Blade"));
  EXPECT_THAT(Triggers(handle), ElementsAre("Zone")) << "the body's object hears too";

  body.SetEnabled(false);  // the blade takes part in nothing without its body
  Frames(1);
  body.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Triggers(zone), ElementsAre("Blade", "Blade"));
}

TEST_F(TriggerTest, CategoriesAndMasksFilterBothWays) {
  struct Case {
    std::uint16_t categoryA, maskA, categoryB, maskB;
    bool meets;
  };
  const Case cases[] = {
      {0x0001, 0xFFFF, 0x0001, 0xFFFF, true},
      {0x0002, 0x0004, 0x0004, 0x0002, true},
      {0x0002, 0xFFFF & ~0x0004, 0x0004, 0xFFFF, false},  // A will not meet B
      {0x0002, 0xFFFF, 0x0004, 0xFFFF & ~0x0002, false},  // B will not meet A
      {0x0002, 0x0002, 0x0002, 0x0002, true},
      {0x0002, 0x0004, 0x0002, 0x0004, false},  // targets never meet targets
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    GameObject& a = Make("A", {x, 0.0f});
    AddBody(a, BodyType::Kinematic);
    BoxCollider2D& boxA = AddBox(a, {50.0f, 50.0f}, true);
    boxA.SetCategoryBits(c.categoryA);
    boxA.SetMaskBits(c.maskA);
    GameObject& b = Make("B", {x, 0.0f});
    BoxCollider2D& boxB = AddBox(b, {50.0f, 50.0f}, true);
    boxB.SetCategoryBits(c.categoryB);
    boxB.SetMaskBits(c.maskB);
    AddBody(b, BodyType::Kinematic);
    Frames(1);
    EXPECT_EQ(Triggers(a).size(), c.meets ? 1u : 0u) << c.categoryA << "/" << c.maskA;
    x += 1000.0f;
  }
}

TEST_F(TriggerTest, MaskChangedLaterLetsAnOverlappingPairMeet) {
  GameObject& zone = Make("Zone", {0.0f, 0.0f});
  BoxCollider2D& box = AddBox(zone, {100.0f, 100.0f}, true);
  box.SetMaskBits(0);
  GameObject& target = Make("Target", {0.0f, 0.0f});
  AddBody(target, BodyType::Kinematic);
  AddBox(target, {50.0f, 50.0f}, false);
  Frames(2);
  EXPECT_THAT(Triggers(zone), IsEmpty());

  box.SetMaskBits(0xFFFF);  // nothing moves: the world must look again by itself
  Frames(1);
  EXPECT_THAT(Triggers(zone), ElementsAre("Target"));
}

TEST_F(TriggerTest, LeavingTheWorldAndComingBackEntersAgain) {
  struct Case {
    const char* what;
    void (*leave)(Collider2D&);
    void (*back)(Collider2D&);
  };
  const Case cases[] = {
      {"collider disabled", [](Collider2D& c) { c.SetEnabled(false); },
       [](Collider2D& c) { c.SetEnabled(true); }},
      {"object hidden", [](Collider2D& c) { c.gameObject().SetActive(false); },
       [](Collider2D& c) { c.gameObject().SetActive(true); }},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    GameObject& zone = Make("Zone", {x, 0.0f});
    BoxCollider2D& box = AddBox(zone, {100.0f, 100.0f}, true);
    GameObject& target = Make("Target", {x, 0.0f});
    AddBody(target, BodyType::Kinematic);
    AddBox(target, {50.0f, 50.0f}, false);
    Frames(1);
    c.leave(box);
    Frames(2);
    EXPECT_THAT(Triggers(target), ElementsAre("Zone")) << c.what << ": takes part in nothing";
    c.back(box);
    Frames(1);
    EXPECT_THAT(Triggers(target), ElementsAre("Zone", "Zone")) << c.what;
    x += 1000.0f;
  }
}

// What a handler does to the other side. A destroy takes effect at the end of
// the frame, so nothing a handler does takes back the rest of the step.
class Spoiler : public ComponentOf<Spoiler> {
 public:
  enum class Action { Destroy, DisableCollider, Hide };
  void OnTriggerEnter2D(Collider2D& other) override {
    ++*told;
    if (action == Action::Destroy) Destroy(other.gameObject());
    if (action == Action::DisableCollider) other.SetEnabled(false);
    if (action == Action::Hide) other.gameObject().SetActive(false);
  }
  Action action = Action::Destroy;
  int* told = nullptr;
};

TEST_F(TriggerTest, AHandlerThatRemovesTheOtherSideTakesBackNothingOfTheStep) {
  float x = 0.0f;
  for (Spoiler::Action action :
       {Spoiler::Action::Destroy, Spoiler::Action::DisableCollider, Spoiler::Action::Hide}) {
    int told = 0;
    for (const char* name : {"A", "B"}) {
      GameObject& side = Make(name, {x, 0.0f});
      AddBody(side, BodyType::Kinematic);
      AddBox(side, {50.0f, 50.0f}, true);
      for (int i = 0; i < 2; ++i) {
        Spoiler& spoiler = side.AddComponent<Spoiler>();
        spoiler.action = action;
        spoiler.told = &told;
      }
    }
    Frames(1);
    EXPECT_EQ(told, 4) << "every component of both sides, action " << static_cast<int>(action);
    Frames(2);
    EXPECT_EQ(told, 4) << "and nothing in the next steps";
    x += 1000.0f;
  }
}

TEST_F(TriggerTest, ShapesScaleWithTheObjectAndWaitWhileTooSmall) {
  GameObject& boss = Make("Boss", {0.0f, 0.0f});
  AddBody(boss, BodyType::Kinematic);
  AddCircle(boss, 50.0f, true);
  auto& polygon = boss.AddComponent<PolygonCollider2D>();
  polygon.SetPoints({{-10.0f, -10.0f}, {10.0f, -10.0f}, {0.0f, 10.0f}});
  AddBox(boss, {30.0f, 30.0f}, false);
  GameObject& probe = Make("Probe", {120.0f, 0.0f});
  AddBox(probe, {40.0f, 40.0f}, true);  // its left edge at 100

  for (float scale : {0.0f, 1e-6f, 1e-3f, 1.0f}) {
    boss.transform().SetLocalScale(scale);
    Frames(1);
  }
  EXPECT_THAT(Triggers(probe), IsEmpty());
  boss.transform().SetLocalScale(2.5f);  // radius 125
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("Boss"));

  // Shrinking to nothing and growing again is a new enter.
  boss.transform().SetLocalScale(0.0f);
  Frames(1);
  boss.transform().SetLocalScale(2.5f);
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("Boss", "Boss"));
}

TEST_F(TriggerTest, ParentScaleAndOffsetPlaceTheShape) {
  GameObject& root = Make("Root", {0.0f, 0.0f});
  root.transform().SetLocalScale(2.0f);
  GameObject& zone = Make("Zone", {0.0f, 0.0f}, &root);
  BoxCollider2D& box = AddBox(zone, {20.0f, 20.0f}, true);
  box.SetOffset({100.0f, 0.0f});  // at 200 in the world, 40 wide
  GameObject& probe = Make("Probe", {235.0f, 0.0f});
  AddBody(probe, BodyType::Kinematic);
  AddBox(probe, {20.0f, 20.0f}, false);  // 225..245: clear of 180..220
  Frames(1);
  EXPECT_THAT(Triggers(probe), IsEmpty());
  probe.transform().SetPosition({225.0f, 0.0f});  // 215..235
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("Zone"));
}

// Moves its object within its parent, whatever the parent does.
class LocalMover : public ComponentOf<LocalMover> {
 public:
  void FixedUpdate() override {
    transform().SetLocalPosition(transform().localPosition() + localStep);
  }
  Vec2 localStep;
};

long CountOf(const std::vector<std::string>& names, const std::string& name) {
  return std::count(names.begin(), names.end(), name);
}

// As what a spinning body carries: static bodies on a holder under a
// kinematic body that turns.
class TurningBodyTest : public TriggerTest {
 protected:
  TurningBodyTest() { world.SetGravity({0.0f, 0.0f}); }

  // The target's holder, to stick parts on.
  GameObject& Turning(const char* name, Vec2 at, float degreesPerStep) {
    GameObject& target = Make(name, at);
    AddBody(target, BodyType::Kinematic);
    target.AddComponent<PlacementMover>().degreesPerStep = degreesPerStep;
    return Make("Holder", at, &target);
  }
  GameObject& Stuck(const char* name, GameObject& holder, Vec2 local, float size) {
    GameObject& part = Make(name, {}, &holder);
    part.transform().SetLocalPosition(local);
    AddBody(part, BodyType::Static);
    AddBox(part, {size, size}, true);
    return part;
  }
};

// Pairs that turn together keep what they had; the world still sees a zone
// they sweep through, a part that slides along the holder and the weapons of
// another target turning the other way.
TEST_F(TurningBodyTest, TriggersTurningTogetherKeepTheirOverlapsAndMeetEverythingElse) {
  GameObject& holder = Turning("Target", {0.0f, 0.0f}, 6.0f);
  GameObject& a = Stuck("A", holder, {150.0f, 0.0f}, 40.0f);
  Stuck("B", holder, {180.0f, 0.0f}, 40.0f);  // overlaps A from the start
  Stuck("C", holder, {150.0f, 60.0f}, 20.0f).AddComponent<LocalMover>().localStep = {0, -2};
  GameObject& zone = Make("Zone", {0.0f, 150.0f});  // A passes it every 60 steps
  AddBox(zone, {40.0f, 40.0f}, true);
  // Mirrored turns: E and D meet where they start and again after a full turn.
  GameObject& e = Stuck("E", Turning("Left", {2000.0f, 0.0f}, 6.0f), {180.0f, 0.0f}, 40.0f);
  Stuck("D", Turning("Right", {2360.0f, 0.0f}, -6.0f), {-180.0f, 0.0f}, 40.0f);

  Frames(100);
  EXPECT_EQ(CountOf(Triggers(a), "B"), 1) << "turning together: one enter";
  EXPECT_EQ(CountOf(Triggers(a), "C"), 1) << "slid into A on the turning holder";
  EXPECT_EQ(CountOf(Triggers(zone), "A"), 2) << "swept through the zone twice";
  EXPECT_EQ(CountOf(Triggers(e), "D"), 2) << "met at the start and after a full turn";
}

// Pairs that come near while turning together are passed over as long as
// their parts keep their places; a part that starts to slide along the holder
// later still meets the parts it turned beside, and the holder's other parts
// it already touched do not meet it again.
TEST_F(TurningBodyTest, APartThatStopsTurningAlongMeetsThePartsItTurnedBeside) {
  GameObject& holder = Turning("Target", {0.0f, 0.0f}, 4.0f);
  GameObject& a = Stuck("A", holder, {120.0f, 0.0f}, 20.0f);
  Stuck("B", holder, {-120.0f, 0.0f}, 20.0f);  // across the holder
  Stuck("C", holder, {135.0f, 0.0f}, 20.0f);   // overlaps A from the start
  Frames(150);
  EXPECT_THAT(Triggers(a), ElementsAre("C"));
  a.AddComponent<LocalMover>().localStep = {-2.0f, 0.0f};  // across, into B
  Frames(130);
  EXPECT_THAT(Triggers(a), ElementsAre("C", "B"));
}

// Parts turning together do not move relative to each other, yet a filter
// that opens or closes and a shape that grows change what they meet.
TEST_F(TurningBodyTest, FiltersAndShapesChangedWhileTurningTogetherCount) {
  GameObject& filtered = Turning("Filtered", {0.0f, 0.0f}, 6.0f);
  GameObject& a = Stuck("A", filtered, {150.0f, 0.0f}, 40.0f);
  auto& maskedBox = *a.GetComponent<BoxCollider2D>();
  maskedBox.SetMaskBits(0);
  Stuck("B", filtered, {180.0f, 0.0f}, 40.0f);  // overlaps A
  GameObject& growing = Turning("Growing", {2000.0f, 0.0f}, 6.0f);
  GameObject& c = Stuck("C", growing, {150.0f, 0.0f}, 20.0f);  // 140..160
  Stuck("D", growing, {200.0f, 0.0f}, 40.0f);                  // 180..220
  Frames(30);
  EXPECT_THAT(Triggers(a), IsEmpty());
  EXPECT_THAT(Triggers(c), IsEmpty());

  maskedBox.SetMaskBits(0xFFFF);
  c.GetComponent<BoxCollider2D>()->SetSize({80.0f, 80.0f});  // 110..190
  Frames(30);
  EXPECT_THAT(Triggers(a), ElementsAre("B")) << "the filter opened";
  EXPECT_THAT(Triggers(c), ElementsAre("D")) << "grew into D";

  maskedBox.SetMaskBits(0);
  Frames(30);
  maskedBox.SetMaskBits(0xFFFF);
  Frames(30);
  EXPECT_THAT(Triggers(a), ElementsAre("B", "B")) << "closed and opened again";
}

// A target that sinks as it turns carries its parts into a zone below: each
// part meets it once, and a part that leaves the world inside it and comes
// back meets again what it overlaps, its neighbour on the holder too.
TEST_F(TurningBodyTest, PartsOfASinkingTargetMeetWhatTheyPassAndALeaverMeetsAgain) {
  GameObject& holder = Turning("Target", {0.0f, 0.0f}, 6.0f);
  // Sinking faster than the parts go round: none of them turns back up.
  holder.transform().parent()->gameObject().GetComponent<PlacementMover>()->step = {0.0f, -20.0f};
  GameObject& a = Stuck("A", holder, {150.0f, 0.0f}, 40.0f);
  GameObject& b = Stuck("B", holder, {180.0f, 0.0f}, 40.0f);  // overlaps A
  GameObject& c = Stuck("C", holder, {-150.0f, 0.0f}, 40.0f);
  GameObject& zone = Make("Zone", {0.0f, -1500.0f});  // its top met from step 20 on
  AddBox(zone, {1000.0f, 1800.0f}, true);

  Frames(100);
  EXPECT_THAT(Triggers(zone), testing::UnorderedElementsAre("A", "B", "C"));
  b.SetActive(false);
  Frames(1);
  b.SetActive(true);
  Frames(1);
  EXPECT_EQ(CountOf(Triggers(zone), "B"), 2);
  EXPECT_THAT(Triggers(a), testing::UnorderedElementsAre("B", "Zone", "B"));
  EXPECT_THAT(Triggers(c), ElementsAre("Zone"));
}

// Two holders full of parts, one driven towards the other, back and towards
// it again: the parts in line meet each time they come together, and never
// the parts of the other row, though their boxes come near long before.
TEST_F(TurningBodyTest, PartsOfTwoFullHoldersMeetEachTimeTheHoldersComeTogether) {
  GameObject& driven = Turning("Driven", {0.0f, 0.0f}, 0.0f);
  auto& drive = *driven.transform().parent()->gameObject().GetComponent<PlacementMover>();
  drive.step = {5.0f, 0.0f};
  GameObject& low = Stuck("Low", driven, {100.0f, 0.0f}, 40.0f);  // right side 120 + 5 a step
  GameObject& high = Stuck("High", driven, {100.0f, 60.0f}, 40.0f);
  GameObject& standing = Turning("Standing", {600.0f, 0.0f}, 0.0f);
  // Creeping, so that its parts move as one too.
  standing.transform().parent()->gameObject().GetComponent<PlacementMover>()->step = {0.0f, 0.01f};
  Stuck("Across", standing, {-100.0f, 0.0f}, 40.0f);  // left side 480: met at step 72
  Stuck("AcrossHigh", standing, {-100.0f, 60.0f}, 40.0f);
  // On the far sides, where nothing of the other holder comes.
  for (int i = 0; i < 8; ++i) {
    const float y = 60.0f * static_cast<float>(i);
    Stuck("DrivenBack", driven, {-100.0f, y}, 40.0f);
    Stuck("StandingBack", standing, {100.0f, y}, 40.0f);
  }

  Frames(71);
  EXPECT_THAT(Triggers(low), IsEmpty());
  Frames(1);  // touching
  EXPECT_THAT(Triggers(low), ElementsAre("Across"));
  EXPECT_THAT(Triggers(high), ElementsAre("AcrossHigh"));
  Frames(8);  // on top of each other
  drive.step = {-5.0f, 0.0f};
  Frames(60);
  drive.step = {5.0f, 0.0f};
  Frames(60);
  EXPECT_THAT(Triggers(low), ElementsAre("Across", "Across"));
  EXPECT_THAT(Triggers(high), ElementsAre("AcrossHigh", "AcrossHigh"));
}

// A part taken off the turning holder stays where it was; the part that
// turned across from it comes round to it once a turn.
TEST_F(TurningBodyTest, APartTakenOffIsMetByThePartsStillTurning) {
  GameObject& holder = Turning("Target", {0.0f, 0.0f}, 6.0f);
  GameObject& x = Stuck("X", holder, {150.0f, 0.0f}, 40.0f);
  GameObject& y = Stuck("Y", holder, {-150.0f, 0.0f}, 40.0f);
  Frames(10);
  y.transform().SetParent(nullptr);
  Frames(10);
  EXPECT_THAT(Triggers(x), IsEmpty());
  Frames(20);  // X is half a turn on from where it started, where Y was left
  EXPECT_THAT(Triggers(x), ElementsAre("Y"));
  Frames(60);
  EXPECT_THAT(Triggers(x), ElementsAre("Y", "Y"));
}

// A part let go of where it stands keeps its place while the rest of its
// group moves on: it leaves the group, and a part of it that was far away
// comes up to it and meets it.
TEST_F(TurningBodyTest, APartLeftWhereItStandsIsMetByItsGroup) {
  GameObject& carrier = Make("Carrier", {0.0f, 0.0f});
  carrier.AddComponent<PlacementMover>().step = {10.0f, 0.0f};
  GameObject& front = Stuck("Front", carrier, {0.0f, 0.0f}, 20.0f);
  GameObject& left = Stuck("Left", carrier, {600.0f, 0.0f}, 20.0f);  // beyond any fat box
  Frames(5);
  left.transform().SetParent(nullptr);  // the same place, to the bit
  Frames(70);
  EXPECT_THAT(Triggers(left), ElementsAre("Front"));
  EXPECT_THAT(Triggers(front), ElementsAre("Left"));
}

// A collider's size comes from every scale above it, also above its body.
TEST_F(TriggerTest, ShapesGrowWithAnAncestorOfTheirBody) {
  GameObject& root = Make("Root", {0.0f, 0.0f});
  GameObject& ship = Make("Ship", {0.0f, 0.0f}, &root);
  AddBody(ship, BodyType::Kinematic);
  AddCircle(Make("Hull", {0.0f, 0.0f}, &ship), 20.0f, true);
  GameObject& probe = Make("Probe", {100.0f, 0.0f});
  AddBox(probe, {20.0f, 20.0f}, true);
  Frames(1);
  EXPECT_THAT(Triggers(probe), IsEmpty());
  root.transform().SetLocalScale(5.0f);  // radius 100
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("Hull"));
}

TEST_F(TriggerTest, ChildColliderTurnsWithItsDynamicBody) {
  world.SetGravity({0.0f, 0.0f});
  GameObject& wheel = Make("Wheel", {0.0f, 0.0f});
  Rigidbody2D& body = AddBody(wheel, BodyType::Dynamic);
  body.SetAngularDrag(0.0f);
  GameObject& spoke = Make("Spoke", {200.0f, 0.0f}, &wheel);
  AddBox(spoke, {20.0f, 20.0f}, true);
  AddBox(Make("Balance", {-200.0f, 0.0f}, &wheel), {20.0f, 20.0f}, true);  // centre of mass at 0
  GameObject& probe = Make("Probe", {0.0f, 200.0f});
  AddBox(probe, {20.0f, 20.0f}, false);
  body.SetAngularVelocity(90.0f);

  Frames(40);  // 72 degrees: the spoke is still short of the probe
  EXPECT_THAT(Triggers(probe), IsEmpty());
  Frames(15);
  EXPECT_THAT(Triggers(probe), ElementsAre("Spoke"));
  EXPECT_NEAR(spoke.transform().rotation(), 99.0f, 1.0f);
}

TEST_F(TriggerTest, BadShapesAreLoggedAndTakePartInNothing) {
  LogCapture log;
  GameObject& probe = Make("Probe", {0.0f, 0.0f});
  AddBody(probe, BodyType::Kinematic);
  AddBox(probe, {500.0f, 500.0f}, false);
  GameObject& line = Make("Line", {0.0f, 0.0f});
  line.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {10, 10}, {20, 20}});
  GameObject& two = Make("TwoPoints", {0.0f, 0.0f});
  two.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {10, 10}});
  GameObject& many = Make("NinePoints", {0.0f, 0.0f});
  auto& nine = many.AddComponent<PolygonCollider2D>();
  std::vector<Vec2> ninePoints;
  for (int i = 0; i < 9; ++i) ninePoints.push_back(Vec2{100.0f, 0.0f}.Rotated(i * 40.0f));
  nine.SetPoints(ninePoints);
  GameObject& negative = Make("Negative", {0.0f, 0.0f});
  AddCircle(negative, -5.0f, true);
  for (GameObject* o : {&line, &two, &many, &negative})
    o->GetComponent<Collider2D>()->SetTrigger(true);

  Frames(2);
  EXPECT_THAT(Triggers(probe), IsEmpty());
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_THAT(log.lines()[0], HasSubstr("'Line'"));
  EXPECT_THAT(log.lines()[1], HasSubstr("'TwoPoints'"));
  EXPECT_THAT(log.lines()[2], HasSubstr("'NinePoints'"));
  EXPECT_THAT(log.lines()[3], HasSubstr("'Negative'"));

  ninePoints.pop_back();  // eight points make a shape
  nine.SetPoints(ninePoints);
  Frames(1);
  EXPECT_THAT(Triggers(probe), ElementsAre("NinePoints"));
}

// A field of colliders too many to walk one by one is searched another way,
// and again by walking once most are gone: a target running along one row
// meets each zone of it in turn all the same, and one added meanwhile too.
TEST_F(TriggerTest, AFieldGrownPastWalkingAndShrunkBackMeetsEveryZoneInTurn) {
  constexpr int kColumns = 20;
  constexpr int kRows = 15;
  std::vector<std::string> row;
  std::vector<Collider2D*> others;
  for (int r = 0; r < kRows; ++r) {
    for (int column = 0; column < kColumns; ++column) {
      const std::string name = "Zone " + std::to_string(r) + "." + std::to_string(column);
      GameObject& zone = Make(name, {200.0f * column, 200.0f * r});
      BoxCollider2D& box = AddBox(zone, {100.0f, 100.0f}, true);
      if (r == 0)
        row.push_back(name);
      else
        others.push_back(&box);
    }
  }
  GameObject& target = Make("Target", {-200.0f, 0.0f});
  AddBody(target, BodyType::Kinematic);
  AddBox(target, {50.0f, 50.0f}, false);
  auto& mover = target.AddComponent<PlacementMover>();
  mover.step = {25.0f, 0.0f};
  Frames(170);  // past the last column
  EXPECT_EQ(Triggers(target), row);

  AddBox(Make("Added", {4400.0f, 0.0f}), {100.0f, 100.0f}, true);
  Frames(20);
  std::vector<std::string> expected = row;
  expected.push_back("Added");
  EXPECT_EQ(Triggers(target), expected);

  for (Collider2D* box : others) box->SetEnabled(false);
  mover.step = {-25.0f, 0.0f};
  Frames(200);  // back before the first column
  expected.push_back("Added");
  expected.insert(expected.end(), row.rbegin(), row.rend());
  EXPECT_EQ(Triggers(target), expected);
}

TEST_F(TriggerTest, IsTouchingLooksAtThePlacementNow) {
  GameObject& a = Make("A", {0.0f, 0.0f});
  BoxCollider2D& boxA = AddBox(a, {50.0f, 50.0f}, true);
  GameObject& b = Make("B", {40.0f, 0.0f});
  AddBody(b, BodyType::Kinematic);
  CircleCollider2D& circleB = AddCircle(b, 20.0f, false);
  EXPECT_TRUE(boxA.IsTouching(circleB));
  EXPECT_TRUE(circleB.IsTouching(boxA));

  b.transform().SetPosition({60.0f, 0.0f});  // no step in between
  EXPECT_FALSE(boxA.IsTouching(circleB));
  b.transform().SetPosition({40.0f, 0.0f});
  boxA.SetEnabled(false);
  EXPECT_FALSE(boxA.IsTouching(circleB));
}

}  // namespace
}  // namespace spindrop
