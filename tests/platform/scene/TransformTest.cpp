/*
 * Builds small object trees and checks how a transform combines its local values with those above
 * it, and how changes to the tree show up in later answers. Most tests start from the turned and
 * scaled parent, its child and an unrelated object made in SetUp, then change placements or
 * parents and ask again. Many ask before and after a change, since answers kept from an earlier
 * question are what could go stale. Some compare within a tolerance, others exactly, where the
 * same arithmetic must give the same bits.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;

// The tolerance covers both the float error of turning by 90 degrees and expected values written
// to three decimals, such as 78.660.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Keeps the order of the objects, so ElementsAre on the result checks sibling order as well as
// membership.
std::vector<std::string> NamesOf(const std::vector<std::unique_ptr<GameObject>>& objects) {
  std::vector<std::string> names;
  for (const auto& o : objects) names.push_back(o->name());
  return names;
}

class TransformTest : public EngineTest {
 protected:
  // A parent at (100, 50), turned 90 degrees, twice the size; a child 10 units
  // along the parent's own right.
  void SetUp() override {
    Load([&](Scene& s) {
      parent = &s.CreateObject("Parent");
      parent->transform().SetLocalPosition({100, 50});
      parent->transform().SetLocalRotation(90);
      parent->transform().SetLocalScale(2);
      child = &s.CreateObject("Child", &parent->transform());
      child->transform().SetLocalPosition({10, 0});
      child->transform().SetLocalRotation(30);
      other = &s.CreateObject("Other");
    });
  }
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* other = nullptr;
};

TEST_F(TransformTest, WorldPlacementComposesParentTurnAndScale) {
  const Transform& t = child->transform();
  // The child's (10, 0) is scaled by 2 to (20, 0), turned 90 degrees to (0, 20), then moved by
  // (100, 50) to (100, 70). Scale and turn come before the move; another order would land
  // elsewhere.
  ExpectNear(t.position(), {100, 70});
  EXPECT_FLOAT_EQ(t.rotation(), 120);
  EXPECT_FLOAT_EQ(t.lossyScale(), 2);
  // Directions take the turn of 90 + 30 degrees but not the scale, so they stay one unit long
  // under a parent of scale 2.
  ExpectNear(t.up(), Vec2{0, 1}.Rotated(120));
  ExpectNear(t.right(), Vec2{1, 0}.Rotated(120));
  ExpectNear(parent->transform().InverseTransformPoint(t.position()), {10, 0});
}

TEST_F(TransformTest, SettingWorldValuesWritesTheMatchingLocalOnes) {
  Transform& t = child->transform();
  t.SetPosition({100, 90});
  // The way back runs in reverse: (100, 90) less (100, 50) is (0, 40), turned by -90 degrees is
  // (40, 0), and halved is (20, 0).
  ExpectNear(t.localPosition(), {20, 0});
  t.SetRotation(45);
  // 45 in the world less the parent's 90; the local turn may be negative.
  EXPECT_FLOAT_EQ(t.localRotation(), -45);
}

// World placements are kept between questions: every change above an object
// already asked about must show in its next answer.
TEST_F(TransformTest, WorldPlacementFollowsChangesAboveAnObjectAlreadyAskedAbout) {
  GameObject& grandchild = scene().CreateObject("Grandchild", &child->transform());
  grandchild.transform().SetLocalPosition({5, 0});
  other->transform().SetLocalPosition({0, 100});
  const Transform& t = grandchild.transform();
  // This first question matters beyond its own check, as it gives later changes an earlier answer
  // to replace. (5, 0) turned 30 degrees is (4.330, 2.5), plus the child's (10, 0) is (14.330,
  // 2.5). Doubled and turned 90 degrees it becomes (-5, 28.660), and the parent's (100, 50) brings
  // it to (95, 78.660).
  ExpectNear(t.position(), {95, 78.660f});

  // One value changes at a time with a question after each, so a setter that fails to reach the
  // grandchild shows up at its own line.
  parent->transform().SetLocalPosition({0, 0});
  ExpectNear(t.position(), {-5, 28.660f});
  parent->transform().SetLocalRotation(0);
  ExpectNear(t.position(), {28.660f, 5});
  EXPECT_FLOAT_EQ(t.rotation(), 30);
  parent->transform().SetLocalScale(1);
  ExpectNear(t.position(), {14.330f, 2.5f});
  EXPECT_FLOAT_EQ(t.lossyScale(), 1);

  // With false the child keeps its local (10, 0) and 30 degrees, so the grandchild sits at
  // (14.330, 2.5) from its new root, which stands at (0, 100). From here the changes are made to
  // other, which was not above the grandchild when it was first asked.
  child->transform().SetParent(&other->transform(), false);
  ExpectNear(t.position(), {14.330f, 102.5f});
  other->transform().SetPosition({0, 0});
  ExpectNear(t.position(), {14.330f, 2.5f});
  other->transform().SetRotation(90);
  ExpectNear(t.position(), {-2.5f, 14.330f});
  EXPECT_FLOAT_EQ(t.rotation(), 120);
}

// Children share their parent's turn once it is worked out: a new turn of the
// parent must reach each of them, and its own directions, to the last bit.
TEST_F(TransformTest, EveryChildFollowsEachNewTurnOfItsParent) {
  GameObject& sibling = scene().CreateObject("Sibling", &parent->transform());
  sibling.transform().SetLocalPosition({0, 7});
  Transform& p = parent->transform();
  // The steps follow the order scale, turn, move, because the results are compared with EXPECT_EQ
  // and floats grouped differently could differ in the last bit. For the sibling at 90 degrees,
  // (0, 7) doubles to (0, 14), turns to about (-14, 0) and lands near (86, 50).
  const auto expected = [&](const GameObject& o) {
    return Vec2{100, 50} + (o.transform().localPosition() * 2.0f).Rotated(p.localRotation());
  };
  // The first angle is the one SetUp already gave, so the round starts from a turn that did not
  // change; the other two must replace it.
  for (float degrees : {90.0f, 33.0f, -140.0f}) {
    p.SetLocalRotation(degrees);
    EXPECT_EQ(child->transform().position(), expected(*child)) << degrees;
    EXPECT_EQ(sibling.transform().position(), expected(sibling)) << degrees;
    EXPECT_EQ(p.up(), Vec2(0, 1).Rotated(degrees)) << degrees;
    EXPECT_EQ(p.TransformPoint({3, 4}), Vec2(100, 50) + (Vec2(3, 4) * 2.0f).Rotated(degrees));
  }
}

// Turns are kept from one question to the next, and an unturned child takes
// its parent's: whatever the angles before, every answer comes out to the bit
// as from a tree placed at the last angles straight away.
TEST_F(TransformTest, PlacementsDoNotDependOnEarlierTurns) {
  // Pointers into objects the scene owns; they hold as long as the scene keeps those objects.
  struct Tree {
    Transform* top;
    Transform* holder;  // unturned under the top, until its own turn
    Transform* leaf;
  };
  const auto build = [&](const std::string& name) {
    GameObject& top = scene().CreateObject(name);
    top.transform().SetLocalPosition({100, 50});
    top.transform().SetLocalScale(2);
    GameObject& holder = scene().CreateObject(name + " holder", &top.transform());
    holder.transform().SetLocalPosition({0, 20});
    GameObject& leaf = scene().CreateObject(name + " leaf", &holder.transform());
    leaf.transform().SetLocalPosition({10, 3});
    return Tree{&top.transform(), &holder.transform(), &leaf.transform()};
  };
  const auto turn = [](const Tree& tree, float top, float holder) {
    tree.top->SetLocalRotation(top);
    tree.holder->SetLocalRotation(holder);
  };
  const Tree turned = build("Turned");
  // The third step returns to an angle used before, after another one came between. The fourth
  // gives the holder a turn of its own, the fifth takes the top's away, and the last two put the
  // holder back to no turn, where it must follow the top again.
  const struct {
    float top, holder;
  } steps[] = {{30, 0}, {-45, 0}, {30, 0}, {30, 15}, {0, 15}, {0, 0}, {-45, 0}};
  for (const auto& step : steps) {
    // The end of each step moves the leaf by its world position, which rewrites its local one.
    // Without this reset the turned tree would start the next step from a different place than the
    // fresh one.
    turned.leaf->SetLocalPosition({10, 3});
    turn(turned, step.top, step.holder);
    // A new tree for every step has no earlier turns to remember, so its answers serve as the
    // reference.
    const Tree fresh = build("Fresh");
    turn(fresh, step.top, step.holder);
    const std::string at = std::to_string(step.top) + " / " + std::to_string(step.holder);
    EXPECT_EQ(turned.leaf->position(), fresh.leaf->position()) << at;
    EXPECT_EQ(turned.leaf->up(), fresh.leaf->up()) << at;
    EXPECT_EQ(turned.holder->TransformPoint({4, 4}), fresh.holder->TransformPoint({4, 4})) << at;
    // Setting a world position uses the inverse of the turns above the leaf, so this checks that
    // direction too.
    turned.leaf->SetPosition({7, -9});
    fresh.leaf->SetPosition({7, -9});
    EXPECT_EQ(turned.leaf->localPosition(), fresh.leaf->localPosition()) << at;
  }
}

// The watched stamp moves for every change a watcher of the child must see,
// and for none of the others.
TEST_F(TransformTest, OnlyChangesAtOrAboveAWatchedObjectMoveTheWatchedStamp) {
  GameObject& sibling = scene().CreateObject("Sibling", &parent->transform());
  // Only the child is watched. Its parents are not watched themselves, yet their changes have to
  // count because they move the child.
  child->transform().Watch();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool watched;
  };
  // The cases run in order on the same tree and lean on one another: the repeated turn is no
  // change only because the parent was already set to 10 above, and other counts as an ancestor
  // only after the new parent case.
  const Case cases[] = {
      {"the object itself", [&] { child->transform().SetLocalPosition({1, 2}); }, true},
      {"its parent turns", [&] { parent->transform().SetLocalRotation(10); }, true},
      {"its parent grows", [&] { parent->transform().SetLocalScale(3); }, true},
      {"a sibling", [&] { sibling.transform().SetLocalPosition({5, 5}); }, false},
      {"an unrelated object", [&] { other->transform().SetLocalRotation(45); }, false},
      {"the same value again", [&] { parent->transform().SetLocalRotation(10); }, false},
      {"a new parent", [&] { child->transform().SetParent(&other->transform()); }, true},
      {"the new parent moves", [&] { other->transform().SetLocalPosition({9, 9}); }, true},
  };
  for (const Case& c : cases) {
    // Read again for each case, so a change is judged only by what it does itself.
    const std::uint64_t before = Transform::LatestWatchedStamp();
    c.change();
    EXPECT_EQ(Transform::LatestWatchedStamp() != before, c.watched) << c.what;
  }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
  // Keeping the world placement is the default. With no parent left, the local values must take
  // over what the parent gave, so the local scale becomes 2. The child joins the roots at the end,
  // after Other.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {100, 70});
  EXPECT_FLOAT_EQ(child->transform().rotation(), 120);
  EXPECT_FLOAT_EQ(child->transform().localScale(), 2);
  EXPECT_THAT(NamesOf(scene().roots()), ElementsAre("Parent", "Other", "Child"));
  EXPECT_EQ(parent->transform().childCount(), 0);

  // With false the local (0, 0) is kept instead, which puts the object exactly on its parent at
  // (100, 50).
  other->transform().SetParent(&parent->transform(), false);
  ExpectNear(other->transform().localPosition(), {0, 0});
  ExpectNear(other->transform().position(), {100, 50});
  EXPECT_EQ(other->parent(), parent);
  EXPECT_EQ(parent->transform().GetChild(0), &other->transform());
}

TEST_F(TransformTest, SetParentRefusesToMakeACycle) {
  // The parent would end up below its own child. The call returns without a throw and leaves both
  // links as they were.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
  GameObject& a = scene().CreateObject("A", &child->transform());
  scene().CreateObject("B", &child->transform());
  GameObject& c = scene().CreateObject("C", &child->transform());
  // From A, B, C this gives C, A, B, and moving A last then gives C, B, A.
  c.transform().SetAsFirstSibling();
  a.transform().SetAsLastSibling();
  EXPECT_THAT(NamesOf(child->children()), ElementsAre("C", "B", "A"));
  EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
  // A transform looks up paths below itself, so its own name is left out; the scene's paths begin
  // with a root's name.
  EXPECT_EQ(parent->transform().Find("Child/B"), &child->children()[1]->transform());
  EXPECT_EQ(scene().Find("Parent/Child/A"), &a);
  EXPECT_EQ(scene().Find("Parent/Nobody"), nullptr);
  // Three children have indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(child->transform().GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, MovingUnderAHiddenParentHidesTheObject) {
  journal.clear();
  other->AddComponent<Probe>(journal, "other");
  parent->SetActive(false);
  // Drops the entries made while the probe was added and the parent hidden, so the last check sees
  // only what the move causes.
  Take();
  other->transform().SetParent(&child->transform());
  EXPECT_FALSE(other->activeInHierarchy());
  EXPECT_THAT(Take(), ElementsAre("other.OnDisable"));
}

TEST_F(TransformTest, TemplateSubtreeStaysATemplate) {
  GameObject& tmpl = scene().CreateTemplate("Template");
  GameObject& part = scene().CreateObject("Part", &tmpl.transform());
  GameObject& holder = scene().CreateObject("Holder", &tmpl.transform());
  // Moves within the template are allowed, and the part still belongs to no scene afterwards.
  part.transform().SetParent(&holder.transform());
  EXPECT_TRUE(part.IsTemplate());
  EXPECT_FALSE(part.activeInHierarchy());
  EXPECT_EQ(part.scene(), nullptr);
  part.transform().SetParent(&parent->transform());
  EXPECT_EQ(part.parent(), &holder) << "a template part does not move into the scene";
}

}  // namespace
}  // namespace spindrop::testing
