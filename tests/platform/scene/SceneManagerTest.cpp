/*
 * Checks what a scene load ends, keeps and starts, and in which order. The fixture puts one object
 * in the loaded scene and one among the persistent objects, both with running work, and registers
 * a second scene to go to. LoadScene only asks for a load, which happens at the end of a Step,
 * while LoadNow swaps scenes before it returns. Probes write their callbacks into a shared
 * journal, and Take hands over what has gathered and empties it, so each expectation covers just
 * the steps since the last Take.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/EngineFixture.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Tween.h"
#include "platform/time/TweenManager.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps a routine, a delayed call and a tween going, and can ask for a load.
class Busy : public ComponentOf<Busy> {
 public:
  // Each of the three lasts far longer than a test runs, so the live counts change only when an
  // owner goes away.
  void Start() override {
    StartCoroutine(Forever());
    Invoke("Noop", 100.0f);
    Tweens::Scale(gameObject(), 5.0f, 100.0f);
  }
  void Update() override {
    // The load waits for the end of the frame, so this object is still alive when the next line
    // clears the request. Clearing it keeps the load from being asked for again.
    if (loadOnUpdate >= 0) SceneManager::LoadScene(loadOnUpdate);
    loadOnUpdate = -1;
  }
  Routine Forever() {
    for (;;) co_await NextFrame{};
  }
  void Noop() {}
  void DeclareOperations(OperationList& ops) const override { ops.Add("Noop", &Busy::Noop); }
  int loadOnUpdate = -1;
};

class SceneManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.scenes().Register(1, "Second", [&](Scene& s) {
      s.CreateObject("Fresh").AddComponent<Probe>(journal, "fresh");
    });
    // This builder runs again when the scene is reloaded, which also points busy at the new
    // component.
    Load([&](Scene& s) {
      GameObject& old = s.CreateObject("Old");
      old.AddComponent<Probe>(journal, "old");
      busy = &old.AddComponent<Busy>();
    });
    GameObject& kept = scene().CreateObject("Kept");
    kept.AddComponent<Probe>(journal, "kept");
    kept.AddComponent<Busy>();
    DontDestroyOnLoad(kept);
    // One frame lets every Start run, so the routines, delayed calls and tweens exist before a
    // test begins. Take then drops the journal lines of the setup.
    Frames(1);
    Take();
  }
  Busy* busy = nullptr;
};

// The frame that asks for the load still updates the old scene in full. The new objects wake at
// its end, but their Start waits for the next frame, where it comes before any Update. The kept
// object gets no callback from the load itself.
TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrameAndStartsComponentsAfresh) {
  Ref<GameObject> old(scene().Find("Old"));
  busy->loadOnUpdate = 1;
  engine.Step(kShortFrame);
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_EQ(scene().buildIndex(), 1);
  EXPECT_FALSE(old);
  EXPECT_THAT(Take(), ElementsAre("old.Update", "kept.Update", "old.OnDisable", "old.OnDestroy",
                                  "fresh.Awake", "fresh.OnEnable"));
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("fresh.Start", "kept.Update", "fresh.Update"));
}

TEST_F(SceneManagerTest, ReloadingTheSameSceneRunsAwakeAndStartAgain) {
  // The first Step ends with the reload and the second runs the new Start, so two are needed to
  // see the whole cycle.
  SceneManager::LoadScene("Test");
  engine.Step(kShortFrame);
  engine.Step(kShortFrame);
  EXPECT_THAT(Take(), ElementsAre("old.Update", "kept.Update", "old.OnDisable", "old.OnDestroy",
                                  "old.Awake", "old.OnEnable", "old.Start", "kept.Update",
                                  "old.Update"));
}

TEST_F(SceneManagerTest, OldScenesRoutinesDelayedCallsAndTweensEndWithIt) {
  // Two of each: one from the old scene's object and one from the kept object. The second scene
  // holds only a probe and adds none.
  EXPECT_EQ(engine.routines().liveCount(), 2);
  EXPECT_EQ(engine.invokes().pendingCount(), 2);
  EXPECT_EQ(engine.tweens().activeCount(), 2);
  engine.scenes().LoadNow(1);
  EXPECT_EQ(engine.routines().liveCount(), 1) << "the kept object's routine goes on";
  EXPECT_EQ(engine.invokes().pendingCount(), 1);
  EXPECT_EQ(engine.tweens().activeCount(), 1);
  EXPECT_NE(engine.scenes().persistent().Find("Kept"), nullptr);
}

// Writes every scene notification into the journal with what its handles
// said at that moment.
void JournalSceneNotifications(SceneManager& scenes, std::vector<std::string>& journal) {
  // Must run during the notification, because validity changes as the load goes on: the first
  // scene reads Test#0 before its unload and Test#0(gone) after it.
  auto describe = [](const SceneHandle& scene) {
    return scene.name() + "#" + std::to_string(scene.buildIndex()) +
           (scene.IsValid() ? "" : "(gone)");
  };
  // The lambda describe is copied into each subscriber, since it is a local that ends with this
  // function while the subscriptions live on. The journal is held by reference and must outlive
  // them.
  scenes.sceneUnloaded.Subscribe(
      [&, describe](const SceneHandle& s) { journal.push_back("unloaded " + describe(s)); });
  scenes.activeSceneChanged.Subscribe(
      [&, describe](const SceneHandle& old, const SceneHandle& now) {
        journal.push_back("active " + describe(old) + " -> " + describe(now));
      });
  scenes.sceneLoaded.Subscribe([&, describe](const SceneHandle& s, LoadSceneMode) {
    journal.push_back("loaded " + describe(s));
  });
}

TEST_F(SceneManagerTest, ALoadAnnouncesTheUnloadTheChangeAndTheLoadOnceTheNewSceneHasWoken) {
  JournalSceneNotifications(engine.scenes(), journal);
  // The position counts loaded scenes and is not a build index: Second has build index 1 but is
  // also found at 0.
  const SceneHandle first = engine.scenes().GetSceneAt(0);
  engine.scenes().LoadNow(1);
  EXPECT_THAT(Take(),
              ElementsAre("old.OnDisable", "old.OnDestroy", "unloaded Test#0(gone)", "fresh.Awake",
                          "fresh.OnEnable", "active Test#0(gone) -> Second#1", "loaded Second#1"));
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(first.path(), "scenes/Test") << "a gone scene's handle still names it";

  // Loads the same scene once more, so that position 0 has been refilled twice; the first handle
  // must still not equal the scene there now.
  engine.scenes().LoadNow(1);
  Take();
  EXPECT_FALSE(engine.scenes().GetSceneAt(0) == first);
  EXPECT_EQ(engine.scenes().GetSceneAt(0).name(), "Second");
}

// The persistent scene has a valid handle, with an empty path, yet is left out of sceneCount.
TEST_F(SceneManagerTest, OnlyTheActiveSceneCountsAsLoaded) {
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
  EXPECT_TRUE(engine.scenes().GetSceneAt(0).IsValid());
  EXPECT_THROW(engine.scenes().GetSceneAt(1), std::out_of_range);
  EXPECT_TRUE(SceneHandle(engine.scenes().persistent()).IsValid());
  EXPECT_EQ(SceneHandle(engine.scenes().persistent()).path(), "");
  EXPECT_FALSE(SceneHandle().IsValid());
}

TEST_F(SceneManagerTest, UnknownSceneIsAClearError) {
  // The error comes from the LoadScene call itself, not from the later frame that would do the
  // load, and its text names what was asked for.
  try {
    SceneManager::LoadScene(7);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("7"));
  }
  try {
    SceneManager::LoadScene("Nowhere");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("Nowhere"));
  }
  // Index 1 was taken in SetUp, so a second scene is refused there even under another name.
  EXPECT_THROW(engine.scenes().Register(1, "Again", [](Scene&) {}), std::invalid_argument);
}

}  // namespace
}  // namespace spindrop::testing
