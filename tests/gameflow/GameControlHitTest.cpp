/*
 * Plays hits and kills against the controller and checks what they count, when they call a boss
 * and how the stored level sets the step between bosses. A kill is two calls in a fixed order:
 * EnemyDestroyed raises the count, then Hit tests that count, so a swapped order would test the
 * count before this kill. The boss schedule runs on a TargetField, where a boss can come in and be
 * broken; the other tests use a FlowScene and read the spawner's boss flag, stored preferences,
 * labels and run counters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/RunCounters.h"
#include "platform/storage/PrefStore.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/TargetField.h"

namespace spindrop {
namespace {

// What the weapon and the target do when a hit breaks an ordinary target:
// the removal counts it, then the weapon reports the hit.
void DestroyTarget(GameControl& control) {
  control.EnemyDestroyed();
  control.Hit();
}

// Breaks the boss the controller has called with a hit on its body, as a
// weapon lands one (the target first, then the count): the spawner brings the
// boss in after the banner, its last health goes and the body records the
// kill. The after-boss window opens once the break has been seen, and is
// collected.
void BreakTheCalledBoss(TargetField& field) {
  // The cap of 150 frames ends the wait if no boss arrives. The assertion after it returns from
  // this helper alone, before the null boss_ is used, and the caller goes on.
  for (int frame = 0; frame < 150 && !field.spawner->boss_; ++frame) field.Frames(1);
  ASSERT_TRUE(field.spawner->boss_) << "the called boss never came in";
  field.RunFor(1.2f);  // it grows in over 1 s
  Enemy& body = TargetField::BodyOf(*field.spawner->boss_);
  // With one point of health left, a single Attacked is the last one, whatever health the boss
  // came in with.
  body._health = 1.0f;
  body.Attacked();
  field.control->Hit();
  field.RunFor(1.0f);
  field.control->CollectReward();
  field.Frames(1);
}

// Starts a game in a scene whose spawner has no templates, so these tests read IsBossTime_ as the
// sign of a boss and do not wait for a boss object.
class GameControlHitTest : public testing::Test {
 protected:
  GameControlHitTest() {
    scene.Open();
    control().GetStart(false);
  }
  GameControl& control() { return scene.control(); }
  EnemySpawner& spawner() { return scene.spawner(); }

  FlowScene scene{{.withSpawner = true}};
};

// A boss is called when the count is a multiple of the current step, and the list fits one level
// gained per boss. Steps of 10 give 10 and 20; level 2 then sets 20, giving 40 to 100; level 6
// sets 25, giving 125; level 7 sets 35, and the next multiple after 125 is 140.
TEST(GameControlBossScheduleTest, APlayerWhoNeverLosesMeetsBossesOnTheLevelSchedule) {
  TargetField field;
  field.control->LevelTargetCorrector();  // a first game's step, as the start sets it
  std::vector<int> bossCounts;
  while (field.control->EnemyDestroyedCount_() < 600) {
    DestroyTarget(*field.control);
    if (!field.spawner->IsBossTime_()) continue;
    bossCounts.push_back(field.control->EnemyDestroyedCount_());
    BreakTheCalledBoss(field);
    // The flag has to be down before the next kill. If it stayed up, the loop would record a boss
    // at the very next count, so the test stops here and names the count where it happened.
    ASSERT_FALSE(field.spawner->IsBossTime_()) << "at " << bossCounts.back();
  }
  const std::vector<int> expected = {10,  20,  40,  60,  80,  100, 125, 140, 175, 210,
                                     245, 270, 315, 360, 405, 450, 495, 540, 585};
  EXPECT_EQ(bossCounts, expected);
  EXPECT_EQ(RunCounters::Get("bossesCalled"), static_cast<int>(expected.size()));
  EXPECT_EQ(RunCounters::Get("bossesDestroyed"), static_cast<int>(expected.size()));
  EXPECT_EQ(PlayerPrefs::GetInt("TotalBossDestroyed"), static_cast<int>(expected.size()));
}

TEST_F(GameControlHitTest, HitsOnTheBossAreNotCountedButStillShake) {
  // A new game's step is 10, so the tenth kill brings the count to a multiple of it and the hit of
  // that same kill raises the flag.
  for (int i = 0; i < 10; ++i) DestroyTarget(control());
  ASSERT_TRUE(spawner().IsBossTime_()) << "the tenth target's hit calls the boss at once";
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentHits"), 10);
  EXPECT_EQ(RunCounters::Get("hits"), 10);

  control().Hit();
  control().Hit();
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentHits"), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("HitsCounter"), 10);
  EXPECT_EQ(RunCounters::Get("hits"), 10);
  EXPECT_EQ(RunCounters::Get("bossesCalled"), 1);
  scene.Frame();
  EXPECT_NE(scene.Find("Shake").transform().localPosition(), Vec2{}) << "every hit shakes";
}

// Zero is a multiple of any step, so a hit that lands before the first kill would call a boss if
// the count alone decided. The hit itself is still counted.
TEST_F(GameControlHitTest, TheFirstHitAtCountZeroNeverCallsTheBoss) {
  control().Hit();
  EXPECT_FALSE(spawner().IsBossTime_());
  EXPECT_EQ(PlayerPrefs::GetInt("HitsCounter"), 1);
}

TEST_F(GameControlHitTest, HitsWhilePlayIsStoppedAreNotCounted) {
  control().SetCanPlay(false);
  control().Hit();
  // The key has to be absent, not merely 0, so this also shows that starting the game did not
  // write it.
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentHits"));
}

TEST_F(GameControlHitTest, TheComingSoonPanelOpensAtTheFinishTargetAfterTheBossTest) {
  PlayerPrefs::SetInt("CurrentGlobalLevel", 2);
  // The game is started again after level 2 is stored, so that the boss step becomes 20. From 98
  // the first kill gives 99, which reaches nothing, and the second gives 100, which meets both the
  // finish target and the step.
  control().GetStart(false);
  control().finishTarget_ = 100;
  control().SetEnemyDestroyedCount_(98);
  DestroyTarget(control());
  EXPECT_FALSE(scene.Shown("Canvas/ComingSoon"));
  DestroyTarget(control());
  EXPECT_TRUE(scene.Shown("Canvas/ComingSoon"));
  EXPECT_TRUE(spawner().IsBossTime_()) << "100 is also a multiple of level 2's target 20";
}

// Zero stands for no finish target: ten kills pass without the panel.
TEST_F(GameControlHitTest, AFinishTargetOfZeroNeverOpensTheComingSoonPanel) {
  control().finishTarget_ = 0;
  for (int i = 0; i < 10; ++i) DestroyTarget(control());
  EXPECT_FALSE(scene.Shown("Canvas/ComingSoon"));
}

TEST_F(GameControlHitTest, EnemyDestroyedRaisesTheCountAndTheStoredTotal) {
  // The stored total runs across games, 40 + 2 = 42, while the count of this game starts at 0 and
  // reads 2.
  PlayerPrefs::SetInt("TotalEnemyDestroyed", 40);
  control().EnemyDestroyed();
  control().EnemyDestroyed();
  EXPECT_EQ(control().EnemyDestroyedCount_(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalEnemyDestroyed"), 42);
  EXPECT_EQ(scene.Label("Canvas/GamePlay/Hits"), "2");
}

TEST_F(GameControlHitTest, EveryLevelUpStretchesTheSpawnInterval) {
  // No level is stored at first, so three raises of 1 end at level 3, which lies in the band with
  // a step of 20.
  for (int i = 0; i < 3; ++i) control().LevelUP(1);
  EXPECT_FLOAT_EQ(spawner().SpawnTime_(), 2.3f);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentGlobalLevel"), 3);
  EXPECT_EQ(control().LevelTarget_(), 20);
}

TEST_F(GameControlHitTest, TheBossEntranceAnnouncesForASecondThenHandsOverToTheSpawner) {
  control().GetBoss();
  EXPECT_TRUE(scene.Shown("Canvas/BossText"));
  EXPECT_EQ(scene.Channel("Enemy").clip, "boss_presentation");
  EXPECT_EQ(scene.Channel("Music").clip, "boss_music");
  EXPECT_TRUE(scene.Channel("Enemy").isPlaying());
  // The pulse is looked at 0.6 s in, while the banner is still up; the further 0.45 s brings the
  // time to 1.05 s, just past the one-second announcement.
  scene.Run(0.6f);
  EXPECT_GT(scene.Find("Canvas/BossText").transform().localScale(), 1.0f) << "it pulses";
  EXPECT_FALSE(spawner().IsBossTime_());
  scene.Run(0.45f);
  EXPECT_FALSE(scene.Shown("Canvas/BossText")) << "hidden after the fourth flash";
  EXPECT_TRUE(spawner().IsBossTime_()) << "the spawner's boss routine has begun";
}

TEST_F(GameControlHitTest, TheAfterBossWindowShowsTheStarsAndTheirDouble) {
  control().AddStarInSession(7);
  control().OpenAfterBossScore();
  EXPECT_TRUE(scene.Shown("Canvas/AfterBoss"));
  EXPECT_EQ(scene.Label("Canvas/AfterBoss/StarCollect"), "7");
  EXPECT_EQ(scene.Label("Canvas/AfterBoss/DoubleStarCollect"), "14");
}

struct TargetCase {
  int storedLevel;  // -1: absent
  int levelTarget;
};

// GoogleTest finds PrintTo through argument-dependent lookup and uses it to describe the parameter
// when a case fails.
void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << "level " << c.storedLevel << " -> " << c.levelTarget;
}

class LevelTargetCorrectorTest : public testing::TestWithParam<TargetCase> {};

TEST_P(LevelTargetCorrectorTest, TheStoredLevelSetsTheBossStep) {
  FlowScene scene;
  scene.Open();
  if (GetParam().storedLevel >= 0)
    PlayerPrefs::SetInt("CurrentGlobalLevel", GetParam().storedLevel);
  // No level band sets a step of 33, so the value shows whether the corrector wrote anything. At
  // level 15 it comes back unchanged, while 14 and 16 both give 45.
  scene.control().SetLevelTarget_(33);
  scene.control().LevelTargetCorrector();
  EXPECT_EQ(scene.control().LevelTarget_(), GetParam().levelTarget);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTargetCorrectorTest,
                         testing::Values(TargetCase{-1, 10}, TargetCase{0, 10}, TargetCase{1, 10},
                                         TargetCase{2, 20}, TargetCase{5, 20}, TargetCase{6, 25},
                                         TargetCase{7, 35}, TargetCase{10, 35}, TargetCase{11, 45},
                                         TargetCase{14, 45}, TargetCase{15, 33}, TargetCase{16, 45},
                                         TargetCase{40, 45}),
                         [](const testing::TestParamInfo<TargetCase>& info) {
                           // A test name may hold letters and digits but no minus sign, so the
                           // absent level -1 gets a word in place of its number.
                           const int level = info.param.storedLevel;
                           return level < 0 ? std::string("Absent")
                                            : "Level" + std::to_string(level);
                         });

struct DemoCase {
  const char* name;
  bool presentation;
  bool bossCalled;
};

void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.name; }

class DemoHitTest : public testing::TestWithParam<DemoCase> {};

// These scenes have no spawner, so the boss call is read from the run counter and the music clip.
// A demo scene starts its game at its first frame, which is why GetStart is not called after Open.
TEST_P(DemoHitTest, OnlyThePresentationDemoCallsTheBossWithALaugh) {
  FlowScene scene({.isDemo = true, .isPresentationDemoMode = GetParam().presentation});
  scene.Open();
  GameControl& control = scene.control();
  for (int i = 0; i < 10; ++i) DestroyTarget(control);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentHits"), 10) << "demo hits are counted";
  EXPECT_EQ(RunCounters::Get("bossesCalled"), GetParam().bossCalled ? 1 : 0);
  // Both sides are booleans, so the plain demo must also end with some clip other than the laugh.
  EXPECT_EQ(scene.Channel("Music").clip == "laugh", GetParam().bossCalled);
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoHitTest,
                         testing::Values(DemoCase{"Plain", false, false},
                                         DemoCase{"Presentation", true, true}),
                         [](const testing::TestParamInfo<DemoCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace spindrop
