/*
 * Checks that Instantiate makes a full, independent copy of an object tree. SetUp builds a
 * template Unit with a child Body and a hidden grandchild, linked to each other and to an object
 * outside the tree. The tests copy it and compare references, placement and flags, or read the
 * journal of lifecycle calls that the Probes write. Take returns the journal and empties it, so
 * each check sees what happened since the last one.
 */
#include <gmock/gmock.h>

#include "platform/EngineFixture.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;

// Holds references the way the game's components hold their partners.
class Linked : public ComponentOf<Linked> {
 public:
  Ref<GameObject> part;
  Ref<Linked> partner;
  Ref<GameObject> outside;
  std::vector<Ref<GameObject>> parts;
  int value = 0;
  void Press() { ++presses; }
  // Makes Press known by name, which is how the button in SetUp is bound to it.
  void DeclareOperations(OperationList& ops) const override { ops.Add("Press", &Linked::Press); }
  int presses = 0;
};

class InstantiateTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      outside = &s.CreateObject("Outside");
      holder = &s.CreateObject("Holder");
      // Away from the origin, so that local and world positions of a copy differ.
      holder->transform().SetLocalPosition({500, 0});
      tmpl = &s.CreateTemplate("Unit");
      tmpl->transform().SetLocalPosition({7, 8});
      tmpl->transform().SetLocalRotation(15);
      Linked& root = tmpl->AddComponent<Linked>();
      GameObject& body = s.CreateObject("Body", &tmpl->transform());
      Linked& bodyLink = body.AddComponent<Linked>();
      GameObject& hidden = s.CreateObject("Hidden", &body.transform());
      hidden.SetActive(false);
      hidden.AddComponent<Probe>(journal, "hidden");
      body.AddComponent<Probe>(journal, "body");
      root.part = &body;
      root.partner = &bodyLink;
      root.outside = outside;
      // Mixes two objects inside the tree with one outside, to check that list entries are treated
      // one by one.
      root.parts = {&body, &hidden, outside};
      root.value = 42;
      // Points back up at the root, so the references form a circle that copying has to get
      // through.
      bodyLink.partner = &root;
      // The button sits on the root but calls the component on Body, so its binding has to be
      // repointed as well.
      tmpl->AddComponent<Button>().Bind(bodyLink, "Press");
    });
    Take();
  }
  GameObject* outside = nullptr;
  GameObject* holder = nullptr;
  GameObject* tmpl = nullptr;
};

TEST_F(InstantiateTest, CopyRepointsInnerReferencesAndKeepsOuterOnes) {
  GameObject& copy = Instantiate(*tmpl, &holder->transform());
  auto& root = *copy.GetComponent<Linked>();
  GameObject& body = *copy.children()[0];
  auto& bodyLink = *body.GetComponent<Linked>();

  EXPECT_EQ(root.value, 42);
  EXPECT_EQ(root.part.get(), &body);
  EXPECT_EQ(root.partner.get(), &bodyLink);
  EXPECT_EQ(bodyLink.partner.get(), &root);
  EXPECT_EQ(root.outside.get(), outside);
  ASSERT_EQ(root.parts.size(), 3u);
  EXPECT_EQ(root.parts[0].get(), &body);
  // The hidden object is repointed like the others, though it is inactive.
  EXPECT_EQ(root.parts[1].get(), body.children()[0].get());
  EXPECT_EQ(root.parts[2].get(), outside);
  // The original still points into itself.
  EXPECT_EQ(tmpl->GetComponent<Linked>()->part.get(), tmpl->children()[0].get());

  copy.GetComponent<Button>()->Click();
  EXPECT_EQ(bodyLink.presses, 1) << "the copied button calls the copied component";
  EXPECT_EQ(tmpl->children()[0]->GetComponent<Linked>()->presses, 0);
}

TEST_F(InstantiateTest, CopyKeepsLocalPlacementNamesFlagsAndOrderUnderItsParent) {
  GameObject& copy = Instantiate(*tmpl, &holder->transform());
  EXPECT_EQ(copy.name(), "Unit");
  EXPECT_EQ(copy.parent(), holder);
  // The local values are copied as they are, so under a holder at 500, 0 the copy lands at 507, 8.
  EXPECT_EQ(copy.transform().localPosition(), (Vec2{7, 8}));
  EXPECT_FLOAT_EQ(copy.transform().localRotation(), 15);
  EXPECT_EQ(copy.transform().position(), (Vec2{507, 8}));
  EXPECT_EQ(copy.scene(), &scene());
  // The copy is a live object, though its source is a template.
  EXPECT_FALSE(copy.IsTemplate());
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(scene().Find("Holder/Unit/Body/Hidden")->activeSelf(), false);
}

TEST_F(InstantiateTest, CopyOfATemplateWakesAtOnceWhereActive) {
  Instantiate(*tmpl);
  // Both calls happen inside Instantiate, before any frame. The hidden Probe stays silent.
  EXPECT_THAT(Take(), ElementsAre("body.Awake", "body.OnEnable"));
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("body.Start", "body.Update"));
  EXPECT_EQ(scene().roots().back()->name(), "Unit") << "no parent: a root of the active scene";
}

TEST_F(InstantiateTest, CopyOfALiveObjectIsFreshAndIndependent) {
  GameObject& first = Instantiate(*tmpl);
  Take();
  GameObject& second = Instantiate(first, &holder->transform());
  // The source is already awake, but the copy goes through Awake and OnEnable on its own.
  EXPECT_THAT(Take(), ElementsAre("body.Awake", "body.OnEnable"));
  EXPECT_EQ(second.GetComponent<Linked>()->part.get(), second.children()[0].get());
  Destroy(first);
  Frames(1);
  // With the first copy gone, this works only because the reference leads to the second copy's own
  // Body.
  EXPECT_EQ(second.GetComponent<Linked>()->partner->gameObject().name(), "Body");
}

}  // namespace
}  // namespace spindrop::testing
