/*
 * Drives a GameControl inside a FlowScene and checks what comes out at the other end: label texts,
 * shown panels, the Music channel, application settings and the active scene. A test stores
 * preferences first, then opens the scene so that the first frame can read them, and then calls
 * the control directly. Effects that belong to the per-frame check need one more Frame before they
 * can be judged. Open without an argument gives the main scene, while Open(1) gives the loading
 * scene, where much less runs.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/PrefStore.h"
#include "ui/SoundManager.h"

namespace spindrop {
namespace {

class GameControlStartTest : public testing::Test {
 protected:
  // Built before the test body but not yet opened, which leaves each test room to store
  // preferences that the first frame then reads.
  FlowScene scene;
};

TEST_F(GameControlStartTest, FirstFrameAsksForThirtyFramesAndRefreshesTheMenuLabels) {
  PlayerPrefs::SetInt("BestHits", 57);
  PlayerPrefs::SetInt("CheckPointHits", 21);
  PlayerPrefs::SetInt("TotalStars", 140);
  PlayerPrefs::SetInt("TotalKeys", 2);
  // Start from 60 and 1, so that the 30 and 0 expected below can only come from opening the scene.
  Application::SetTargetFrameRate(60);
  Application::SetVSyncCount(1);
  scene.Open();

  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_EQ(Application::vSyncCount(), 0);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/BestScore"), "57");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/CurrentScore"), "21");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "140");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalKeys"), "2");
  // The key total goes to two labels, and the one under GamePlay is filled even though that panel
  // is still hidden.
  EXPECT_EQ(scene.Label("Canvas/GamePlay/KeysInGame"), "2");
  EXPECT_TRUE(scene.Shown("Canvas/MainMenu"));
  EXPECT_FALSE(scene.Shown("Canvas/GamePlay"));
}

// Nothing is stored here, so each number below is a default: level 0, no hits and a target of 10.
TEST_F(GameControlStartTest, AFreshPlayersGameStartsAtLevelZeroWithTargetTen) {
  scene.Open();
  GameControl& control = scene.control();
  control.GetStart(true);

  EXPECT_TRUE(scene.Shown("Canvas/GamePlay"));
  EXPECT_FALSE(scene.Shown("Canvas/MainMenu"));
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Level"), "0");
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Hits"), "0");
  EXPECT_EQ(scene.Label("Canvas/MainMenu/CurrentScore"), "0");
  EXPECT_EQ(control.LevelTarget_(), 10);
  EXPECT_TRUE(control.CanPlay());
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
  EXPECT_TRUE(scene.Channel("Music").isPlaying());
}

TEST_F(GameControlStartTest, StartResumesFromTheStoredCheckPointAndLevel) {
  PlayerPrefs::SetInt("CheckPointHits", 31);
  PlayerPrefs::SetInt("CurrentGlobalLevel", 3);
  scene.Open();
  GameControl& control = scene.control();
  // The field gets the same 31 as the store, so the counts below hold whichever of the two
  // GetStart reads.
  control.checkPointHits_ = 31;
  control.GetStart(true);

  EXPECT_EQ(control.EnemyDestroyedCount_(), 31);
  EXPECT_EQ(control.HitsCollect(), 31);
  EXPECT_EQ(control.CurrentLevelValue_(), 3);
  // The target grows with the level: 20 at level 3, against 10 at level 0.
  EXPECT_EQ(control.LevelTarget_(), 20);
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Level"), "3");
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Hits"), "31");
}

TEST_F(GameControlStartTest, StartAppliesTheStoredSwitchesOnlyOnceALevelIsStored) {
  scene.Open();
  // Stored after Open, so a change can only show if GetStart reads the switch when it is called.
  PlayerPrefs::SetString("MusicState", "OFF");
  scene.control().GetStart(true);
  EXPECT_FALSE(scene.Channel("Music").mute()) << "no level stored yet: switches not applied";

  // Zero is a stored level too: what counts is that the key is there, not that its value is
  // positive. The second start therefore mutes the music where the first did not.
  PlayerPrefs::SetInt("CurrentGlobalLevel", 0);
  scene.control().GetStart(true);
  EXPECT_TRUE(scene.Channel("Music").mute());
}

TEST_F(GameControlStartTest, ResumingWithoutBossSwitchesTheSweepZoneOn) {
  scene.Open();
  scene.control().GetStart(false);
  EXPECT_TRUE(scene.Shown("Sweep"));
  // Checked apart from the object itself, because an active object can still carry a disabled
  // collider, which would touch nothing.
  EXPECT_TRUE(scene.Find("Sweep").GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(GameControlStartTest, PauseShowsTheResultAndPausesTheMusic) {
  scene.Open();
  GameControl& control = scene.control();
  control.GetStart(true);
  // Sets the count directly instead of playing twelve hits; the same 12 has to turn up in the
  // result label, which sits under LosePanel although the pause panel is the one shown.
  control.SetEnemyDestroyedCount_(12);
  control.PauseGame();
  // The per-frame check gets its chance to set CanPlay back to true. Without this frame the next
  // line would pass even if the pause panel blocked nothing.
  scene.Frame();

  EXPECT_FALSE(control.CanPlay()) << "the pause panel blocks the per-frame restore";
  EXPECT_TRUE(scene.Shown("Canvas/PausePanel"));
  EXPECT_EQ(scene.Label("Canvas/LosePanel/Result"), "12");
  EXPECT_TRUE(scene.Channel("Music").isPaused());
}

// No frame is stepped in this test, so the changes to CanPlay and to both panels come from the
// calls themselves. One UnPauseGame has to clear both panels.
TEST_F(GameControlStartTest, PausingOverTheLosePanelAndUnpausingHidesBoth) {
  scene.Open();
  GameControl& control = scene.control();
  control.GetStart(true);
  control.ShowLosePanel();
  control.PauseGame();
  EXPECT_FALSE(control.CanPlay());

  control.UnPauseGame();
  EXPECT_TRUE(control.CanPlay());
  EXPECT_FALSE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
}

// One row of the table: what is in the way before the frame, and whether CanPlay is true after it.
struct RestoreCase {
  const char* name;
  const char* blockingPanel;  // null: none shown
  bool rewardedAdShown;
  bool restored;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure message instead
// of its raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class CanPlayRestoreTest : public testing::TestWithParam<RestoreCase> {
 protected:
  FlowScene scene;
};

TEST_P(CanPlayRestoreTest, NextFrameRestoresPlayUnlessBlocked) {
  const RestoreCase& c = GetParam();
  scene.Open();
  GameControl& control = scene.control();
  // The panel is switched on directly, not through GameControl, so the result depends on the panel
  // being active and not on how it was opened.
  if (c.blockingPanel) scene.Find(c.blockingPanel).SetActive(true);
  control.SetIsRewardedAdShown_(c.rewardedAdShown);
  // Starts from false, so that a true after the frame is a real restore.
  control.SetCanPlay(false);
  scene.Frame();
  EXPECT_EQ(control.CanPlay(), c.restored);
}

// The closing lambda turns the row's name into the last part of the test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Panels, CanPlayRestoreTest,
    testing::Values(RestoreCase{"Nothing", nullptr, false, true},
                    RestoreCase{"LosePanel", "Canvas/LosePanel", false, false},
                    RestoreCase{"PausePanel", "Canvas/PausePanel", false, false},
                    RestoreCase{"AfterBoss", "Canvas/AfterBoss", false, false},
                    RestoreCase{"RewardedAdShown", nullptr, true, false},
                    // Only the watch looks at the demo lose panel.
                    RestoreCase{"DemoLosePanel", "Canvas/DemoLosePanel", false, true}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST(GameControlLoadingSceneTest, OnlyTheWatchAndTheLoadingWindowRun) {
  FlowScene scene;
  // A stored best of 9 gives the empty label below its meaning: a refresh would have had something
  // to show.
  PlayerPrefs::SetInt("BestHits", 9);
  scene.Open(1);
  EXPECT_TRUE(scene.Shown("Canvas/Loading"));
  EXPECT_EQ(scene.Label("Canvas/BestScore"), "") << "labels are not refreshed here";
  // The loading window must close by itself within 1.1 seconds of running; nothing in the test
  // closes it.
  scene.Run(1.1f);
  EXPECT_FALSE(scene.Shown("Canvas/Loading"));
}

}  // namespace
}  // namespace spindrop

namespace spindrop {
namespace {

TEST(GameControlSceneLoadTest, LoadGameSceneOpensTheMainScene) {
  FlowScene scene;
  // Starting in scene 1 makes the later index 0 a real change of scene. The frame after the call
  // lets the requested load take place.
  scene.Open(1);
  scene.control().LoadGameScene();
  scene.Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main Menu");
}

TEST(GameControlSceneLoadTest, TheStoreLinkIsAWebAddress) {
  FlowScene scene;
  scene.Open();
  scene.control().GetAndroidStoreURL();
  // Only the scheme is checked, so the address itself can change without breaking this test.
  EXPECT_TRUE(scene.engine.app().lastOpenedUrl().starts_with("https://"));
}

}  // namespace
}  // namespace spindrop
