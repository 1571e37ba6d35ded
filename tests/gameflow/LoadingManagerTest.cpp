/*
 * Runs the LoadingManager in two scenes with identical content, so that any difference in
 * behaviour comes from which scene is active. Build index 1 acts as the loading scene and index 0
 * as the main one. Operations are called by name through the component's operation table, and the
 * tests then look at the button, the Game channel and the objects left in the scene.
 */
#include <gtest/gtest.h>

#include "gameflow/LoadingManager.h"
#include "gameflow/StatusInformer.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/SoundManager.h"

namespace spindrop {
namespace {

// Preferences stay in memory, so a run neither reads nor leaves stored values.
EngineSettings MemorySettings() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  return settings;
}

// The same curtain in both scenes: Sound (its Game channel), Curtain with the
// LoadingManager and its button Curtain/Open, and a passing Status line.
void BuildCurtainScene(Scene& scene) {
  GameObject& soundObject = scene.CreateObject("Sound");
  auto& sound = soundObject.AddComponent<SoundManager>();
  sound.gameSound =
      &scene.CreateObject("Game", &soundObject.transform()).AddComponent<AudioSource>();
  sound.slideSound = "slide";

  GameObject& curtain = scene.CreateObject("Curtain");
  auto& loading = curtain.AddComponent<LoadingManager>();
  // Made a child of the curtain, which gives it the path Curtain/Open and ties its life to the
  // curtain's.
  loading.buttonObjectForOff = &scene.CreateObject("Open", &curtain.transform());
  scene.CreateObject("Status").AddComponent<StatusInformer>();
}

class LoadingManagerTest : public ::testing::Test {
 protected:
  LoadingManagerTest() {
    engine.scenes().Register(0, "Main Menu", BuildCurtainScene);
    engine.scenes().Register(1, "Game", BuildCurtainScene);
  }
  // Loading builds the objects, and the one step after it gives their start-up code a frame to run
  // before a test looks at them.
  void Open(int buildIndex) {
    engine.scenes().LoadNow(buildIndex);
    engine.StepFixed();
  }
  GameObject* Find(const char* path) const { return SceneManager::GetActiveScene().Find(path); }
  LoadingManager& loading() const { return *Find("Curtain")->GetComponent<LoadingManager>(); }
  AudioSource& gameChannel() const { return *Find("Sound/Game")->GetComponent<AudioSource>(); }
  // Looks the operation up by its text and uses the result without a check, so the name must match
  // a registered operation exactly. The empty braces mean no arguments.
  void Call(const char* operation) { loading().Operations().Find(operation)->call(loading(), {}); }

  // Initialised before the constructor body runs, which is why the body can already register
  // scenes on it.
  Engine engine{MemorySettings()};
};

TEST_F(LoadingManagerTest, InTheLoadingSceneTheButtonShowsOnceLoadingHasFinished) {
  Open(1);
  EXPECT_TRUE(loading().IsSceneLoading);
  EXPECT_FALSE(Find("Curtain/Open")->activeSelf());
  // The manager finds the sound manager by itself; the scene builder never links the two.
  EXPECT_EQ(loading().soundManager.get(), FindObjectOfType<SoundManager>());

  Call("Slide");
  EXPECT_EQ(gameChannel().clip, "slide");
  EXPECT_TRUE(gameChannel().isPlaying());

  Call("SceneLoaded");
  EXPECT_FALSE(loading().IsSceneLoading);
  EXPECT_TRUE(Find("Curtain/Open")->activeSelf());
}

TEST_F(LoadingManagerTest, InTheMainSceneItDoesNothing) {
  Open(0);
  EXPECT_FALSE(loading().IsSceneLoading);
  EXPECT_TRUE(Find("Curtain/Open")->activeSelf());
  EXPECT_FALSE(loading().soundManager);

  // Hides the button by hand first. It was showing already, so otherwise a SceneLoaded that
  // wrongly showed it would go unnoticed.
  Find("Curtain/Open")->SetActive(false);
  Call("SceneLoaded");
  Call("Slide");
  EXPECT_FALSE(Find("Curtain/Open")->activeSelf());
  EXPECT_FALSE(gameChannel().isPlaying());
}

TEST_F(LoadingManagerTest, TheCurtainAndTheStatusLineRemoveThemselvesAtTheEndOfTheFrame) {
  Open(1);
  Call("Destroy");
  auto& status = *Find("Status")->GetComponent<StatusInformer>();
  status.Operations().Find("Destroy")->call(status, {});
  // Still there right after the call: removal waits for the end of a frame, so code later in the
  // same frame can still reach the object. The step below completes it.
  ASSERT_NE(Find("Curtain"), nullptr);
  engine.StepFixed();
  EXPECT_EQ(Find("Curtain"), nullptr);
  EXPECT_EQ(Find("Status"), nullptr);
  // The sound object stays, which shows that the two removals did not take the whole scene with
  // them.
  EXPECT_NE(Find("Sound"), nullptr);
}

}  // namespace
}  // namespace spindrop
