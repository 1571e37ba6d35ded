/*
 * Follows a game from its loss to either a continue or its end, in normal and demo scenes.
 * ShowLosePanel stops play, opens the panel and records a higher level; a continue then keeps the
 * count, level and stars, while GameLose stores the best score, pays the stars into the balance
 * and sets the count back to zero. A continue outside a boss fight sweeps the field, and one
 * during a boss fight removes the boss and announces it again.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "gameflow/SecondChance.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "targets/EnemySpawner.h"
#include "targets/TargetField.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

class GameControlLoseTest : public testing::Test {
 protected:
  // The scene is opened before the game is started, since GetStart needs the controller that the
  // scene holds. Derived fixtures pass startGame as false when they set up the spawner and
  // launcher by hand.
  explicit GameControlLoseTest(FlowSceneOptions options = {}, bool startGame = true)
      : scene(options) {
    scene.Open();
    if (startGame) control().GetStart(true);
  }
  GameControl& control() { return scene.control(); }

  FlowScene scene;
};

TEST_F(GameControlLoseTest, LosingStopsPlayAndOpensThePanelWithItsContinue) {
  control().SetEnemyDestroyedCount_(17);
  control().ShowLosePanel();
  // The controller restores play on a frame when no panel blocks it, so a frame is run to show
  // that the open lose panel holds play off.
  scene.Frame();
  EXPECT_FALSE(control().CanPlay());
  EXPECT_TRUE(scene.Channel("Music").isPaused());
  EXPECT_EQ(scene.Label("Canvas/LosePanel/Result"), "17");
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel"));
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel/Continue"));
  EXPECT_EQ(RunCounters::Get("gamesLost"), 1);
}

struct BestLevelCase {
  const char* name;
  int storedBest;  // -1: absent
  int level;
  int bestAfter;  // -1: still absent
  bool marker;
};

void PrintTo(const BestLevelCase& c, std::ostream* os) { *os << c.name; }

class BestLevelTest : public testing::TestWithParam<BestLevelCase> {};

// The comparison is strict: level 3 beats a best of 2, but not an equal 3. Level 0 with nothing
// stored is no record either, so the key is not even created.
TEST_P(BestLevelTest, TheLosePanelRecordsAHigherLevel) {
  const BestLevelCase& c = GetParam();
  FlowScene scene;
  // The best level is stored before the scene opens, so it is already there on the first frame;
  // the level reached is set afterwards, just before the loss.
  if (c.storedBest >= 0) PlayerPrefs::SetInt("BestLevel", c.storedBest);
  scene.Open();
  scene.control().SetCurrentLevelValue_(c.level);
  scene.control().ShowLosePanel();
  if (c.bestAfter < 0)
    EXPECT_FALSE(PlayerPrefs::HasKey("BestLevel"));
  else
    EXPECT_EQ(PlayerPrefs::GetInt("BestLevel"), c.bestAfter);
  EXPECT_EQ(scene.Shown("Canvas/LosePanel/NewRecord"), c.marker);
}

INSTANTIATE_TEST_SUITE_P(Records, BestLevelTest,
                         testing::Values(BestLevelCase{"Higher", 2, 3, 3, true},
                                         BestLevelCase{"Equal", 3, 3, 3, false},
                                         BestLevelCase{"Lower", 5, 3, 5, false},
                                         BestLevelCase{"FreshPlayerAtZero", -1, 0, -1, false}),
                         [](const testing::TestParamInfo<BestLevelCase>& info) {
                           return info.param.name;
                         });

// The first loss raises the best level from 2 to 3 and shows the marker. The second loss meets an
// equal best, which would not show it on its own, so the marker has to remain from the first one.
TEST_F(GameControlLoseTest, TheNewRecordMarkerStaysWhenTheSameLevelIsLostAgain) {
  PlayerPrefs::SetInt("BestLevel", 2);
  PlayerPrefs::SetInt("TotalKeys", 1);
  control().SetCurrentLevelValue_(3);
  control().ShowLosePanel();
  // The one stored key pays for this continue, which closes the panel so that the same game can be
  // lost again.
  control().UseKeys();
  control().ShowLosePanel();
  EXPECT_EQ(PlayerPrefs::GetInt("BestLevel"), 3);
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel/NewRecord"));
}

struct BestScoreCase {
  int destroyed;
  int storedBest;
  int bestAfter;
};

void PrintTo(const BestScoreCase& c, std::ostream* os) {
  *os << c.destroyed << " over a best of " << c.storedBest;
}

class BestScoreTest : public testing::TestWithParam<BestScoreCase> {};

// The score is the count of destroyed targets: 42 replaces a best of 40 but leaves a best of 50.
// The zero count at the end shows that the reset comes after the comparison; the other way round,
// 0 would have been compared.
TEST_P(BestScoreTest, EndingTheGameKeepsTheHigherScore) {
  FlowScene scene;
  PlayerPrefs::SetInt("BestHits", GetParam().storedBest);
  scene.Open();
  scene.control().SetEnemyDestroyedCount_(GetParam().destroyed);
  scene.control().GameLose();
  EXPECT_EQ(PlayerPrefs::GetInt("BestHits"), GetParam().bestAfter);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/BestScore"), std::to_string(GetParam().bestAfter));
  EXPECT_EQ(scene.control().EnemyDestroyedCount_(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scores, BestScoreTest,
                         testing::Values(BestScoreCase{42, 40, 42}, BestScoreCase{42, 50, 50}));

// Nine stars collected one at a time stay with the game until GameLose adds them to the stored 30,
// giving 39, and empties the session's own amount so that they cannot be paid twice.
TEST_F(GameControlLoseTest, EndingTheGamePaysItsStarsIntoTheBalance) {
  PlayerPrefs::SetInt("TotalStars", 30);
  control().UpdateUI();
  for (int i = 0; i < 9; ++i) control().AddStarInSession(1);
  control().GameLose();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 39);
  EXPECT_EQ(scene.Label("Canvas/MainMenu/TotalStars"), "39");
  EXPECT_EQ(control()._starCollect, 0);
}

// Both ways to continue are tried with no advertisement and no key at hand. Neither may touch the
// panel, play or the count of 8, and the frame shows that nothing follows later.
TEST_F(GameControlLoseTest, AContinueWithNeitherAdNorKeyLeavesThePanelOpen) {
  control().SetEnemyDestroyedCount_(8);
  control().ShowLosePanel();
  control().WatchContinueRewardVideo();
  control().UseKeys();
  scene.Frame();
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(control().CanPlay());
  EXPECT_EQ(control().EnemyDestroyedCount_(), 8);
}

TEST_F(GameControlLoseTest, TheSecondChanceControlKeepsTheControllerAndLeavesThePanelOpen) {
  control().ShowLosePanel();
  auto& chance =
      scene.engine.scenes().active().CreateObject("SecondChance").AddComponent<SecondChance>();
  scene.Frame();
  EXPECT_EQ(chance._gameManager.get(), &control());

  // The activation is called by name through the component's operation table, without arguments.
  // The frame after it gives any delayed effect a chance to show before the panel is checked.
  chance.Operations().Find("SecondChanceActivated")->call(chance, {});
  scene.Frame();
  EXPECT_TRUE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(control().CanPlay());
}

// The spawner and the launcher take part in a continue. They have no templates,
// so the game is not started through them.
class ContinueTest : public GameControlLoseTest {
 protected:
  ContinueTest() : GameControlLoseTest({.withSpawner = true, .withLauncher = true}, false) {}
  EnemySpawner& spawner() { return scene.spawner(); }
};

TEST_F(ContinueTest, OutsideTheBossTheSweepClearsTheFieldAndTheMusicResumes) {
  // Any live object will do as a target here, so the shake target serves; the continue has to drop
  // the launcher's hold on it.
  scene.launcher().target_ = &scene.Find("Shake");
  control().SetEnemyDestroyedCount_(14);
  control().SetCurrentLevelValue_(2);
  control().AddStarInSession(5);
  control().ShowLosePanel();
  control().CalmContinueGame();

  EXPECT_FALSE(scene.launcher().target_);
  EXPECT_TRUE(scene.Shown("Sweep"));
  // The sweep works through its collider, so an active object with a disabled collider would not
  // be enough.
  EXPECT_TRUE(scene.Find("Sweep").GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
  EXPECT_TRUE(scene.Channel("Music").isPlaying());
  EXPECT_FALSE(scene.Shown("Canvas/LosePanel"));
  EXPECT_TRUE(control().CanPlay());
  EXPECT_EQ(RunCounters::Get("continues"), 1);
  EXPECT_EQ(RunCounters::Get("bossesCalled"), 0);
  // A continue keeps the game's count, level and stars.
  EXPECT_EQ(control().EnemyDestroyedCount_(), 14);
  EXPECT_EQ(control().CurrentLevelValue_(), 2);
  EXPECT_EQ(control()._starCollect, 5);
}

// The shake target stands in for the boss, because this spawner has no template to make one. The
// continue has to clear the boss flag first and let the new entrance set it again, just as a first
// entrance does.
TEST_F(ContinueTest, DuringTheBossTheBossIsRemovedAndEntersAnew) {
  GameObject& oldBoss = scene.Find("Shake");
  spawner().boss_ = &oldBoss;
  spawner().SetIsBossTime_(true);
  control().ShowLosePanel();
  control().CalmContinueGame();

  EXPECT_TRUE(control().CanPlay());
  EXPECT_FALSE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(scene.Shown("Sweep"));
  EXPECT_FALSE(spawner().IsBossTime_()) << "cleared until the new entrance brings the boss";
  EXPECT_TRUE(scene.Shown("Canvas/BossText"));
  EXPECT_EQ(scene.Channel("Enemy").clip, "boss_presentation");
  EXPECT_EQ(scene.Channel("Music").clip, "boss_music");
  EXPECT_EQ(RunCounters::Get("bossesCalled"), 1);
  EXPECT_EQ(RunCounters::Get("continues"), 1);
  // A destroyed object goes at the end of the frame, so boss_ reads as empty only once this frame
  // has run.
  scene.Frame();
  EXPECT_FALSE(spawner().boss_) << "the old boss is gone at the end of the frame";
  // The announcement takes one second; 1.05 s more goes just past it, after which the spawner
  // takes over.
  scene.Run(1.05f);
  EXPECT_TRUE(spawner().IsBossTime_());
}

class DemoLoseTest : public GameControlLoseTest {
 protected:
  DemoLoseTest() : GameControlLoseTest({.isDemo = true, .withDemoLosePanel = true}) {}
};

TEST_F(DemoLoseTest, LosingShowsTheDemoPanelAndThePlayNowWindowThreeSecondsLater) {
  control().ShowLosePanel();
  // The lose music is asked for by a separate call here, so the clip and loop checks below concern
  // PlayLoseSound and not the opening of the panel.
  control().PlayLoseSound();
  EXPECT_TRUE(scene.Shown("Canvas/DemoLosePanel"));
  EXPECT_FALSE(scene.Shown("Canvas/LosePanel"));
  EXPECT_FALSE(control().CanPlay());
  EXPECT_FALSE(scene.Channel("Music").loop) << "the lose music plays once";
  EXPECT_EQ(scene.Channel("Music").clip, "demo_failed");
  EXPECT_EQ(RunCounters::Get("gamesLost"), 1);

  // The readings at 2.9 s and 3.1 s lie on either side of the three-second delay.
  scene.Run(2.9f);
  EXPECT_FALSE(scene.Shown("Canvas/PlayNow"));
  scene.Run(0.2f);
  EXPECT_TRUE(scene.Shown("Canvas/PlayNow"));
  EXPECT_EQ(scene.Channel("Music").clip, "play_now");
}

struct FieldAtLossCase {
  const char* name;
  bool demo;
  bool fieldCleared;
};

void PrintTo(const FieldAtLossCase& c, std::ostream* os) { *os << c.name; }

class FieldAtLossTest : public testing::TestWithParam<FieldAtLossCase> {};

// A demo loss sweeps the ordinary targets away uncounted; a real one leaves
// them standing behind the lose panel for a continue.
TEST_P(FieldAtLossTest, OnlyTheDemoClearsTheOrdinaryTargetsUncounted) {
  TargetField field({.demo = GetParam().demo});
  // Two started targets are put into the spawner's list by hand, so the loss has something to
  // clear. The count stays 0 in both modes, which shows that the demo's clearing does not go
  // through the counting of kills.
  for (float y : {0.0f, 300.0f}) field.spawner->spawnedEnemys_.push_back(&field.MakeStartedUnit(y));
  field.control->ShowLosePanel();
  EXPECT_EQ(field.spawner->spawnedEnemys_.empty(), GetParam().fieldCleared);
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, FieldAtLossTest,
                         testing::Values(FieldAtLossCase{"Game", false, false},
                                         FieldAtLossCase{"Demo", true, true}),
                         [](const testing::TestParamInfo<FieldAtLossCase>& info) {
                           return info.param.name;
                         });

TEST(GameControlDemoStartTest, ADemoSceneStartsAGameAtItsFirstFrame) {
  FlowScene scene({.isDemo = true});
  // Level 4 is stored before the first frame, yet the demo's game begins at level 0: it does not
  // take up the stored progress.
  PlayerPrefs::SetInt("CurrentGlobalLevel", 4);
  scene.Open();
  EXPECT_FALSE(scene.Shown("Canvas/MainMenu"));
  EXPECT_TRUE(scene.Shown("Canvas/GamePlay"));
  EXPECT_TRUE(scene.control().CanPlay());
  EXPECT_EQ(scene.control().CurrentLevelValue_(), 0);
}

TEST(GameControlForwardsTest, LoseAndPlayNowMusicPlayOnlyInDemoMode) {
  FlowScene scene;
  scene.Open();
  // The ordinary music is started first, so that a demo-only call which did play something would
  // replace its clip and be noticed.
  scene.control().PlayGamePlayMusic();
  scene.control().PlayLoseSound();
  scene.control().PlayNowMusic();
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
}

}  // namespace
}  // namespace spindrop
