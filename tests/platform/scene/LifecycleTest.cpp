/*
 * Checks which component hooks run, and in what order, as scenes are built and objects are shown,
 * hidden, moved and destroyed. Each Probe writes entries such as "root.Awake" to the shared
 * journal, and Take hands over what has gathered since the last call and empties it; a bare Take()
 * drops the entries of the setup. Load runs a builder and wakes the scene afterwards. engine.Step
 * runs one frame, with Start before the updates and the removal of destroyed objects at its end.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "platform/EngineFixture.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Ref.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, BuiltSceneWakesAfterTheBuilderParentsFirstThenStartsBeforeUpdate) {
  Load([&](Scene& s) {
    GameObject& root = s.CreateObject("Root");
    root.AddComponent<Probe>(journal, "root");
    s.CreateObject("Child", &root.transform()).AddComponent<Probe>(journal, "child");
    // Added after the child's Probe, yet it wakes before it: an object's own components come
    // first, then its children.
    root.AddComponent<Probe>(journal, "root2");
    EXPECT_THAT(journal, IsEmpty()) << "nothing wakes while the builder runs";
  });
  // Awake and OnEnable run as a pair for each component, not all Awakes first.
  EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "root2.Awake", "root2.OnEnable",
                                  "child.Awake", "child.OnEnable"));
  // kShortFrame is too short to bring a FixedUpdate, which keeps it out of the exact lists. Every
  // Start runs before the first Update.
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("root.Start", "root2.Start", "child.Start", "root.Update",
                                  "root2.Update", "child.Update"));
}

TEST_F(LifecycleTest, HiddenObjectWakesWhenFirstShownAndOnlyThenStarts) {
  GameObject* hidden = nullptr;
  Load([&](Scene& s) {
    hidden = &s.CreateObject("Hidden");
    hidden->AddComponent<Probe>(journal, "h");
    // Hidden while the builder still runs, so the waking that follows passes it over.
    hidden->SetActive(false);
  });
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty());
  hidden->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("h.Awake", "h.OnEnable"));
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("h.Start", "h.Update"));
  // Both changes come without a Step between them, and their hooks still run: they belong to
  // SetActive itself, not to the frame.
  hidden->SetActive(false);
  hidden->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("h.OnDisable", "h.OnEnable")) << "Awake and Start run once";
}

TEST_F(LifecycleTest, ComponentAddedToLiveObjectWakesAtOnceAndStartsBeforeItsFirstFrame) {
  Load([](Scene& s) { s.CreateObject("Live"); });
  // The scene is already awake here, so Awake and OnEnable have run by the time AddComponent
  // returns.
  Probe& added = scene().Find("Live")->AddComponent<Probe>(journal, "p");
  EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.OnEnable"));
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("p.Start", "p.Update"));
  EXPECT_EQ(added.TypeName(), "Probe");
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedUpdate) {
  Load([&](Scene& s) { s.CreateObject("A").AddComponent<Probe>(journal, "a"); });
  Take();
  // Long enough for one fixed step, unlike kShortFrame; it runs ahead of Update, so Start has to
  // come ahead of both.
  engine.Step(0.02f);
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update"));
}

TEST_F(LifecycleTest, DeactivationReachesOnlyWhatWasActiveInHierarchy) {
  Load([&](Scene& s) {
    GameObject& parent = s.CreateObject("Parent");
    parent.AddComponent<Probe>(journal, "parent");
    s.CreateObject("Shown", &parent.transform()).AddComponent<Probe>(journal, "shown");
    GameObject& off = s.CreateObject("Off", &parent.transform());
    off.AddComponent<Probe>(journal, "off");
    // Off has its own flag cleared and never wakes, so neither hiding nor showing the parent may
    // bring an "off" entry.
    off.SetActive(false);
  });
  Take();
  GameObject& parent = *scene().Find("Parent");
  parent.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("parent.OnDisable", "shown.OnDisable"));
  // Hiding the parent leaves the child's own flag alone; that flag is what brings the child back
  // when the parent is shown.
  EXPECT_FALSE(scene().Find("Parent/Shown")->activeInHierarchy());
  EXPECT_TRUE(scene().Find("Parent/Shown")->activeSelf());
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("parent.OnEnable", "shown.OnEnable"));
}

// The answer is kept between changes: each change above the leaf, or of its
// place, must reach it however often it was asked before.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
  Load([&](Scene& s) {
    GameObject& root = s.CreateObject("Root");
    GameObject& middle = s.CreateObject("Middle", &root.transform());
    s.CreateObject("Leaf", &middle.transform());
    s.CreateObject("Hidden").SetActive(false);
  });
  GameObject& root = *scene().Find("Root");
  GameObject& middle = *scene().Find("Root/Middle");
  GameObject& leaf = *scene().Find("Root/Middle/Leaf");
  GameObject& hidden = *scene().Find("Hidden");
  // The steps build on each other and must run in this order. Step 2, counted from 0, moves Middle
  // under the inactive Hidden, so steps 3 and 4 reach the leaf through its new parent; step 5
  // makes Middle a root, out of reach of Hidden.
  const std::vector<std::pair<std::function<void()>, bool>> steps = {
      {[&] { root.SetActive(false); }, false},
      {[&] { root.SetActive(true); }, true},
      {[&] { middle.transform().SetParent(&hidden.transform()); }, false},
      {[&] { hidden.SetActive(true); }, true},
      {[&] { hidden.SetActive(false); }, false},
      {[&] { middle.transform().SetParent(nullptr); }, true},
      {[&] { DontDestroyOnLoad(middle); }, true},
      {[&] { middle.SetActive(false); }, false},
  };
  // Asking here also means an answer is already kept when the first change comes.
  ASSERT_TRUE(leaf.activeInHierarchy());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(leaf.activeInHierarchy(), steps[i].second) << "after step " << i;
    // The first question may work the answer out anew; this one reads what was kept from it.
    EXPECT_EQ(leaf.activeInHierarchy(), steps[i].second) << "asked again after step " << i;
  }
}

TEST_F(LifecycleTest, StartedObjectGetsNoUpdateWhileItOrItsParentIsHidden) {
  Load([&](Scene& s) {
    GameObject& parent = s.CreateObject("Parent");
    s.CreateObject("Child", &parent.transform()).AddComponent<Probe>(journal, "child");
  });
  Frames(1);
  // A superset, because the first frame's entries also hold Awake, OnEnable and Start.
  const auto updates = ::testing::IsSupersetOf({"child.FixedUpdate", "child.Update"});
  EXPECT_THAT(Take(), updates);
  GameObject& child = *scene().Find("Parent/Child");
  // First the object's own flag is cleared, then only its parent's.
  for (GameObject* hidden : {&child, scene().Find("Parent")}) {
    SCOPED_TRACE(hidden->name() + " hidden");
    hidden->SetActive(false);
    // Drops the OnDisable entry, so the check below covers just the two hidden frames.
    Take();
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty()) << "neither Update nor FixedUpdate";
    hidden->SetActive(true);
    Take();
  }
  Frames(1);
  EXPECT_THAT(Take(), updates);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  Probe* probe = nullptr;
  Load([&](Scene& s) {
    probe = &s.CreateObject("A").AddComponent<Probe>(journal, "a");
    // Disabled before the scene wakes: Awake still runs, but OnEnable and Start wait for
    // SetEnabled(true).
    probe->SetEnabled(false);
  });
  EXPECT_THAT(Take(), ElementsAre("a.Awake")) << "Awake runs even when disabled";
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), IsEmpty());
  probe->SetEnabled(true);
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update"));
  probe->SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
}

// Destroys its target during its Update.
class Destroyer : public ComponentOf<Destroyer> {
 public:
  Ref<GameObject> target;
  void Update() override {
    // The Ref tests false when no target was set, as in the next test, and again once the target
    // has been removed.
    if (target) Destroy(*target);
  }
};

TEST_F(LifecycleTest, DestroyMarksAtOnceAndRemovesAtTheEndOfTheFrame) {
  Load([&](Scene& s) {
    s.CreateObject("Destroyer").AddComponent<Destroyer>();
    GameObject& doomed = s.CreateObject("Doomed");
    doomed.AddComponent<Probe>(journal, "doomed");
    GameObject& child = s.CreateObject("Child", &doomed.transform());
    child.AddComponent<Probe>(journal, "child");
    GameObject& asleep = s.CreateObject("Asleep", &doomed.transform());
    asleep.AddComponent<Probe>(journal, "asleep");
    // Never shown, so it never wakes and must get neither OnDisable nor OnDestroy when its parent
    // goes.
    asleep.SetActive(false);
  });
  Frames(1);
  Take();
  GameObject* doomed = scene().Find("Doomed");
  // The Refs turn false when their objects are removed. The plain pointer does not, so it must not
  // be followed after the Step below.
  Ref<GameObject> doomedRef(doomed);
  Ref<GameObject> childRef(scene().Find("Doomed/Child"));

  Destroy(*doomed);
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_TRUE(childRef->IsDestroyed()) << "the subtree is marked with it";
  EXPECT_EQ(scene().Find("Doomed"), doomed) << "still there until the end of the frame";
  EXPECT_THAT(Take(), IsEmpty());
  // Finds by class leave marked components out at once, while Find by path still returns the
  // object.
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 0u);

  engine.Step(kShortFrame);
  // OnDisable goes through the whole tree before the first OnDestroy, parents first in both
  // rounds.
  EXPECT_THAT(Take(), ElementsAre("doomed.OnDisable", "child.OnDisable", "doomed.OnDestroy",
                                  "child.OnDestroy"))
      << "no Update after the mark; OnDestroy only where awoken";
  EXPECT_FALSE(doomedRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene().Find("Doomed"), nullptr);
}

// A destroy takes effect at the end of the frame: what leaves the tree before
// then stays, unless it was destroyed itself.
TEST_F(LifecycleTest, ObjectMovedOutOfADestroyedTreeBeforeTheEndOfTheFrameStays) {
  Load([&](Scene& s) {
    GameObject& doomed = s.CreateObject("Doomed");
    GameObject& leaving = s.CreateObject("Leaving", &doomed.transform());
    leaving.AddComponent<Probe>(journal, "leaving");
    s.CreateObject("Inside", &leaving.transform()).AddComponent<Probe>(journal, "inside");
    s.CreateObject("Marked", &leaving.transform()).AddComponent<Probe>(journal, "marked");
  });
  Frames(1);
  GameObject& doomed = *scene().Find("Doomed");
  GameObject& leaving = *scene().Find("Doomed/Leaving");
  Ref<GameObject> inside(scene().Find("Doomed/Leaving/Inside"));
  Ref<GameObject> marked(scene().Find("Doomed/Leaving/Marked"));
  // Marked gets a destroy of its own as well as the one on Doomed above it; only its own still
  // counts after the move.
  Destroy(*marked);
  Destroy(doomed);
  leaving.transform().SetParent(nullptr);
  // A mark that came from the parent is gone once the object has left it, and the children that
  // moved along lose it too.
  EXPECT_FALSE(leaving.IsDestroyed());
  EXPECT_FALSE(inside->IsDestroyed());
  EXPECT_TRUE(marked->IsDestroyed()) << "destroyed itself, it goes wherever it is";
  Take();
  engine.Step(kShortFrame);
  // Doomed has no Probe and so leaves no entry; Marked gets no Update, just its removal at the end
  // of the frame.
  EXPECT_THAT(Take(), ElementsAre("leaving.Update", "inside.Update", "marked.OnDisable",
                                  "marked.OnDestroy"));
  EXPECT_EQ(scene().Find("Doomed"), nullptr);
  EXPECT_EQ(scene().Find("Leaving"), &leaving);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(marked);
}

TEST_F(LifecycleTest, ObjectDestroyedEarlierInTheFrameGetsNoUpdateThatFrame) {
  Load([&](Scene& s) {
    Destroyer& destroyer = s.CreateObject("Destroyer").AddComponent<Destroyer>();
    GameObject& later = s.CreateObject("Later");
    later.AddComponent<Probe>(journal, "later");
    // Destroyer was created before Later, so its Update runs first. Later has had its Start by
    // then, as Starts precede all Updates, but its own Update no longer comes.
    destroyer.target = &later;
  });
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("later.Awake", "later.OnEnable", "later.Start", "later.OnDisable",
                                  "later.OnDestroy"));
}

// Shows or hides another object from its hooks: a walk of the tree inside
// a walk of another.
class Toggler : public ComponentOf<Toggler> {
 public:
  void OnEnable() override { SetShown(onEnable, true); }
  void OnDisable() override { SetShown(onDisable, false); }
  void OnDestroy() override { SetShown(onDestroy, true); }

  // Each one is acted on by the hook of the same name, so a test can send the three hooks to
  // different objects.
  Ref<GameObject> onEnable, onDisable, onDestroy;
};

TEST_F(LifecycleTest, WalksStartedByHooksLeaveTheWalkUnderwayWhole) {
  Load([&](Scene& s) {
    GameObject& outer = s.CreateObject("Outer");
    outer.AddComponent<Probe>(journal, "outer");
    // Placed between two Probes, so its hooks start their walk while outer2 and the child are
    // still waiting for theirs.
    Toggler& toggler = outer.AddComponent<Toggler>();
    outer.AddComponent<Probe>(journal, "outer2");
    s.CreateObject("Child", &outer.transform()).AddComponent<Probe>(journal, "child");
    outer.SetActive(false);
    GameObject& shown = s.CreateObject("Shown");
    shown.AddComponent<Probe>(journal, "shown");
    s.CreateObject("Below", &shown.transform()).AddComponent<Probe>(journal, "below");
    shown.SetActive(false);
    GameObject& hidden = s.CreateObject("Hidden");
    hidden.AddComponent<Probe>(journal, "hidden");
    GameObject& last = s.CreateObject("Last");
    last.AddComponent<Probe>(journal, "last");
    last.SetActive(false);
    toggler.onEnable = &shown;
    toggler.onDisable = &hidden;
    toggler.onDestroy = &last;
  });
  Take();
  GameObject& outer = *scene().Find("Outer");
  outer.SetActive(true);
  // The toggler shows Shown in the middle of Outer's walk: that whole tree wakes, Below included,
  // before the walk goes on to outer2 and the child.
  EXPECT_THAT(Take(), ElementsAre("outer.Awake", "outer.OnEnable", "shown.Awake", "shown.OnEnable",
                                  "below.Awake", "below.OnEnable", "outer2.Awake",
                                  "outer2.OnEnable", "child.Awake", "child.OnEnable"));
  outer.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("outer.OnDisable", "hidden.OnDisable", "outer2.OnDisable",
                                  "child.OnDisable"));
  // Outer is shown again without a Step, so its components have had no Start when it is destroyed
  // below.
  outer.SetActive(true);
  Take();
  Destroy(outer);
  engine.Step(kShortFrame);
  // Outer is marked before the Step and gets no Start or Update, but it was awake and so gets
  // OnDisable and OnDestroy. Hidden is hidden already, so the toggler's OnDisable adds no entry
  // this time. Its OnDestroy shows Last, whose waking falls between outer's and outer2's
  // OnDestroy.
  EXPECT_THAT(Take(), ElementsAre("shown.Start", "below.Start", "shown.Update", "below.Update",
                                  "outer.OnDisable",
                                  "outer2.OnDisable", "child.OnDisable", "outer.OnDestroy",
                                  "last.Awake", "last.OnEnable", "outer2.OnDestroy",
                                  "child.OnDestroy"));
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesLiveActiveComponentsUnlessAskedForHiddenOnes) {
  Load([&](Scene& s) {
    // The oldest Probe of the three, so a find that took templates in would give it first.
    s.CreateTemplate("Template").AddComponent<Probe>(journal, "template");
    GameObject& hidden = s.CreateObject("Hidden");
    hidden.AddComponent<Probe>(journal, "hidden");
    hidden.SetActive(false);
    s.CreateObject("Shown").AddComponent<Probe>(journal, "shown");
  });
  ASSERT_NE(FindObjectOfType<Probe>(), nullptr);
  // The hidden Probe is older than this one, so the find has to pass over it.
  EXPECT_EQ(FindObjectOfType<Probe>()->tag(), "shown");
  const auto all = FindObjectsOfType<Probe>(true);
  ASSERT_EQ(all.size(), 2u) << "templates are never found";
  EXPECT_EQ(all[0]->tag(), "hidden");
}

// Looks its partner up when it wakes, as the game's components do.
class Seeker : public ComponentOf<Seeker> {
 public:
  Probe* found = nullptr;
  // Runs once the builder is done, so the lookup does not depend on the order in which the builder
  // makes its roots.
  void Awake() override { found = FindObjectOfType<Probe>(); }
};

TEST_F(LifecycleTest, AwakeFindsComponentsOfRootsBuiltAfterIt) {
  Load([&](Scene& s) {
    s.CreateObject("Seeker").AddComponent<Seeker>();
    s.CreateObject("Partner").AddComponent<Probe>(journal, "partner");
  });
  // Seeker was built before Partner; had it woken inside AddComponent, there would have been no
  // Probe to find and this would be null.
  EXPECT_NE(scene().Find("Seeker")->GetComponent<Seeker>()->found, nullptr);
}

}  // namespace
}  // namespace spindrop::testing
