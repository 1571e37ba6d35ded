/*
 * Plays the main scene from menu to boss, loss and continue, and checks the rules of the game
 * through its public state, its panels and the stored preferences. PerfectPlayerTest skips the
 * throwing and reports hits directly, which makes long runs of levels quick and exact.
 * BottomLineTest starts each test from a game already lost, and DemoSceneTest builds the scene
 * with the demonstration options. The remaining tests check button bindings, the path of a tap,
 * the level target and the layout of the top bar. Stored keys that the scene should start with are
 * set before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

// A player who never misses: every weapon it "throws" is a hit on the aimed
// target, in the order a weapon reports one (the target first, then the count).
class PerfectPlayerTest : public MainSceneTest {
 protected:
  void SetUp() override { Open(); }

  // Null both when no boss is on the field and when the boss has lost its body, so callers can
  // poll it in any frame.
  Enemy* BossEnemy() {
    const Ref<GameObject>& boss = spawner().boss_;
    if (!boss) return nullptr;
    auto* unit = boss->GetComponent<MovingEnemy>();
    return unit->mainEnemy_ ? unit->mainEnemy_->GetComponent<Enemy>() : nullptr;
  }

  // The boss has grown in and play goes on.
  bool BossReady() {
    // An enabled collider is the sign that the boss can be hit; the boss object itself exists
    // earlier than that.
    Enemy* boss = BossEnemy();
    return boss && control().CanPlay() && boss->collider_1 && boss->collider_1->enabled();
  }

  // One hit on whatever the launcher aims at, once play allows it.
  void HitAimed() {
    Enemy* enemy = aimedEnemy();
    if (!enemy || !control().CanPlay() || !enemy->collider_1 || !enemy->collider_1->enabled())
      return;
    enemy->Attacked();
    control().Hit();
  }

  // Plays frames, hitting every frame and collecting after each boss, until
  // `bosses` bosses have been called; returns the counts at each call.
  std::vector<int> CountsAtBossCalls(int bosses) {
    // A boss call is the frame in which IsBossTime_ turns from false to true; bossTime holds the
    // value of the frame before, so a boss that stays for many frames is counted once. The limit
    // of 30 * 600 frames is ten minutes of play, after which a short list comes back and the
    // comparison fails instead of the test hanging.
    std::vector<int> counts;
    bool bossTime = false;
    for (int frame = 0; frame < 30 * 600 && static_cast<int>(counts.size()) < bosses; ++frame) {
      if (Shown("Canvas/AfterBossWindow")) Click("Canvas/AfterBossWindow/Collect");
      HitAimed();
      Frames(1);
      if (spawner().IsBossTime_() && !bossTime) counts.push_back(control().EnemyDestroyedCount_());
      bossTime = spawner().IsBossTime_();
    }
    return counts;
  }

  // Hits until the boss on the field is destroyed.
  void BeatBoss() {
    ASSERT_TRUE(RunUntil([this] { return BossReady(); }, 5.0f));
    ASSERT_TRUE(RunUntil(
        [this] {
          HitAimed();
          return Shown("Canvas/AfterBossWindow");
        },
        10.0f));
  }
};

TEST_F(PerfectPlayerTest, BossScheduleOfAPlayerWhoNeverLoses) {
  Click("Canvas/Menu/Play");
  EXPECT_EQ(control().LevelTarget_(), 10);
  // The target is 10 for the first two calls and 20 for the next three. The calls fall on
  // multiples of the target, not at a fixed distance from the last boss: the beaten boss raises
  // the count to 11, yet the next call still comes at 20.
  EXPECT_EQ(CountsAtBossCalls(5), (std::vector<int>{10, 20, 40, 60, 80}));
  // The fifth boss has been called but not beaten, so four levels and four bosses are complete.
  EXPECT_EQ(control().CurrentLevelValue_(), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalBossDestroyed"), 4);
  EXPECT_EQ(control().LevelTarget_(), 20);
}

TEST_F(PerfectPlayerTest, NextGameStartsFromTheCheckPointOfTheLastBoss) {
  Click("Canvas/Menu/Play");
  ASSERT_EQ(CountsAtBossCalls(1), std::vector<int>{10});
  BeatBoss();
  // The boss counts as a destroyed target too: 10 before it and 1 for the boss make 11, which is
  // also stored as the check point.
  EXPECT_EQ(control().EnemyDestroyedCount_(), 11);
  EXPECT_EQ(PlayerPrefs::GetInt("CheckPointHits"), 11);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentGlobalLevel"), 1);
  Click("Canvas/AfterBossWindow/Collect");
  Frames(2);

  // The panel is opened directly, so no target has to reach the bottom line to lose the game.
  control().ShowLosePanel();
  Click("Canvas/LosePanel/End");  // ends the game and loads the scene again
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/Menu"));
  EXPECT_EQ(engine.scenes().active().Find("Canvas/Menu/CheckPoint")->GetComponent<Text>()->text,
            "11");
  EXPECT_EQ(PlayerPrefs::GetInt("BestHits"), 11);

  Click("Canvas/Menu/Play");
  // The score starts at the check point and not at zero, and the level is kept with it, so the
  // next boss is due after nine more targets, at 20.
  EXPECT_EQ(control().EnemyDestroyedCount_(), 11);
  EXPECT_EQ(control().CurrentLevelValue_(), 1);
  EXPECT_EQ(engine.scenes().active().Find("Canvas/GamePlay/Score")->GetComponent<Text>()->text,
            "11");
  EXPECT_EQ(CountsAtBossCalls(1), std::vector<int>{20});
}

TEST_F(PerfectPlayerTest, ContinueDuringTheBossBringsItAgainWithFullHealth) {
  Click("Canvas/Menu/Play");
  ASSERT_EQ(CountsAtBossCalls(1), std::vector<int>{10});
  ASSERT_TRUE(RunUntil([this] { return BossReady(); }, 5.0f));
  // Valid only until the continue below, which removes this boss; after that BossEnemy is asked
  // again.
  Enemy* first = BossEnemy();
  const float fullHealth = first->Health();
  HitAimed();
  HitAimed();
  // Each hit takes one point of health. The check also proves that both hits landed, since
  // HitAimed skips a hit silently when play does not allow it.
  ASSERT_EQ(first->Health(), fullHealth - 2.0f);

  // The continue button refuses a press without a key, so one is stored and a frame is run for the
  // panel to take it up.
  PlayerPrefs::SetInt("TotalKeys", 1);
  control().ShowLosePanel();
  Frames(1);
  Click("Canvas/LosePanel/ContinueKey");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 0);
  EXPECT_FALSE(Shown("Canvas/LosePanel"));
  EXPECT_TRUE(control().bossTextObject_->activeSelf()) << "the boss enters anew";
  EXPECT_FALSE(Shown("Canvas/Field/SweepZone")) << "no sweep during the boss";
  // The removal takes effect in the next frame, so the old boss is looked for only after it.
  Frames(1);
  EXPECT_EQ(BossEnemy(), nullptr) << "the boss that was hit is gone";
  ASSERT_TRUE(RunUntil([this] { return BossReady(); }, 5.0f));
  EXPECT_TRUE(spawner().IsBossTime_());
  // Compared with the lowest starting health and not with fullHealth, so the new boss need not
  // have the same amount as the first.
  EXPECT_GE(BossEnemy()->Health(), BossEnemy()->_minHealth) << "full health again";
  EXPECT_TRUE(spawner().spawnedEnemys_.empty());
}

// A game lost at the bottom line, before anything was thrown.
class BottomLineTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Open();
    StartGame();
    // Kept only to compare addresses: the unit is removed after the loss, so the pointer must not
    // be dereferenced later.
    first = launcher().target_.get();
    ASSERT_TRUE(RunUntil([this] { return control()._losePanel->activeSelf(); }, 30.0f));
  }
  GameObject* first = nullptr;
};

TEST_F(BottomLineTest, OpensTheLosePanelAndRemovesTheTargetUncounted) {
  EXPECT_TRUE(control()._continueRewardButton->activeSelf());
  EXPECT_FALSE(control().CanPlay());
  EXPECT_EQ(control().EnemyDestroyedCount_(), 0);
  // The count of units that reached the bottom and the list of units are read after one more
  // frame, when the removal is done.
  Frames(1);
  EXPECT_EQ(RunCounters::Get("targetsReachedBottom"), 1);
  const auto& units = spawner().spawnedEnemys_;
  EXPECT_TRUE(std::none_of(units.begin(), units.end(),
                           [this](const Ref<GameObject>& unit) { return unit.get() == first; }));
  // The cast holds because the fixture's engine runs on the null audio backend, which records each
  // event it is given.
  const auto& events = static_cast<NullAudioBackend&>(engine.audio()).events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AudioBackend::Event& event) {
    return event.source == "Music" && event.action == AudioBackend::Action::Pause;
  })) << "the music pauses with the panel";
  // Time goes on passing while the panel is open; neither the panel nor the halt of play may end
  // by itself.
  RunFor(3.0f);
  EXPECT_TRUE(control()._losePanel->activeSelf()) << "the game waits on the panel";
  EXPECT_FALSE(control().CanPlay());
}

TEST_F(BottomLineTest, ContinueWithAKeySweepsTheFieldAndRestartsSpawningOnce) {
  // Without a unit on the field the sweep would have nothing to clear, and the checks below would
  // prove nothing.
  ASSERT_FALSE(spawner().spawnedEnemys_.empty());
  PlayerPrefs::SetInt("TotalKeys", 1);
  Frames(1);
  Click("Canvas/LosePanel/ContinueKey");
  EXPECT_TRUE(Shown("Canvas/Field/SweepZone"));
  EXPECT_TRUE(control().enemyScneCleanerTriggerCollider_->enabled());
  ASSERT_TRUE(RunUntil([this] { return !Shown("Canvas/Field/SweepZone"); }, 2.0f));
  EXPECT_TRUE(control().CanPlay());
  // One unit is allowed, because spawning restarts and may already have made a new one by the time
  // the sweep ends.
  EXPECT_LE(spawner().spawnedEnemys_.size(), 1u) << "the field was cleared";

  // Only the difference is compared, as units made before the continue are in the counter too. The
  // half interval keeps the end of the run well away from a spawn, so rounding to frames cannot
  // change the result. A second chain running beside the first would give about six units instead
  // of three.
  const int before = RunCounters::Get("targetsSpawned");
  const float interval = spawner().SpawnTime_();
  // The restart made its unit at once; one chain makes three more in 3.5 intervals.
  RunFor(interval * 3.5f);
  EXPECT_EQ(RunCounters::Get("targetsSpawned") - before, 3) << "one chain of spawning";
}

TEST_F(BottomLineTest, ContinueWithAKeyShowsTheKeysAndIsGreyedAtNone) {
  EXPECT_EQ(LabelAt("Canvas/LosePanel/KeyCount"), "NO KEYS LEFT");
  // The button, its image and its caption are fetched once; the same objects are read again after
  // the keys change, which shows that they are updated in place.
  Button* withKey = engine.scenes().active().Find("Canvas/LosePanel/ContinueKey")->GetComponent<Button>();
  const Image& face = *withKey->GetComponent<Image>();
  const Text& caption = *withKey->gameObject().GetComponentInChildren<Text>(true);
  EXPECT_FALSE(withKey->interactable);
  // Greyed out on a face of its own, not the orange one tinted to brown.
  EXPECT_EQ(face.sprite, "button_off");
  EXPECT_EQ(face.color, Color::White());
  EXPECT_LT(caption.color.a, 1.0f);
  PlayerPrefs::SetInt("TotalKeys", 3);
  // The panel takes up the new number of keys in the next frame, without being opened again.
  Frames(1);
  EXPECT_EQ(LabelAt("Canvas/LosePanel/KeyCount"), "3 KEYS LEFT");
  EXPECT_TRUE(withKey->interactable);
  EXPECT_EQ(face.sprite, "button");
  EXPECT_EQ(caption.color.a, 1.0f);
}

TEST_F(BottomLineTest, ContinueWithoutKeyOrAdvertisementLeavesThePanelOpen) {
  // Pressed directly and not through the Click helper, which would fail the test when a button
  // refuses the press.
  EXPECT_FALSE(engine.scenes().active().Find("Canvas/LosePanel/ContinueKey")->GetComponent<Button>()->Click());
  // This button does take the press, but with no advertisement to show the game must stay lost.
  Click("Canvas/LosePanel/Continue");
  Frames(3);
  EXPECT_TRUE(control()._losePanel->activeSelf());
  EXPECT_FALSE(control().CanPlay());
}

// One row of the table below: where the button is, the type name of the component it calls and the
// operation it asks for.
struct Control {
  const char* path;
  const char* component;
  const char* operation;
};

// Google Test calls this to describe the parameter, so a failure shows the button's path instead
// of raw bytes.
void PrintTo(const Control& c, std::ostream* os) { *os << c.path; }

class ControlTest : public MainSceneTest, public ::testing::WithParamInterface<Control> {};

// The buttons scripts press by path reach the operations they name.
TEST_P(ControlTest, ButtonIsBoundToItsOperation) {
  Open();
  GameObject* object = engine.scenes().active().Find(GetParam().path);
  ASSERT_NE(object, nullptr);
  Button* button = object->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  // Guards the index 0 below. Only the first binding is compared, so a button may have further
  // ones without failing here.
  ASSERT_FALSE(button->onClick.empty());
  EXPECT_EQ(button->onClick[0].target->TypeName(), GetParam().component);
  EXPECT_EQ(button->onClick[0].operation, GetParam().operation);
}

// Each row becomes a test of its own. A button that is renamed, moved or bound to another
// operation needs its row changed with it.
INSTANTIATE_TEST_SUITE_P(
    Scene, ControlTest,
    ::testing::Values(
        Control{"Canvas/Menu/Play", "GameControl", "GetStart"},
        Control{"Canvas/GamePlay/TapArea", "WeaponManager", "AttackButton"},
        Control{"Canvas/GamePlay/Pause", "GameControl", "PauseGame"},
        Control{"Canvas/LosePanel/Continue", "GameControl", "WatchContinueRewardVideo"},
        Control{"Canvas/LosePanel/ContinueKey", "GameControl", "UseKeys"},
        Control{"Canvas/LosePanel/End", "GameControl", "GameLose"},
        Control{"Canvas/PausePanel/Resume", "GameControl", "UnPauseGame"},
        Control{"Canvas/PausePanel/Restart", "GameControl", "Restart"},
        Control{"Canvas/AfterBossWindow/Collect", "GameControl", "CollectReward"},
        Control{"Canvas/AfterBossWindow/Double", "GameControl", "DoubleReward"},
        Control{"Canvas/Menu/MiniGame", "SceneLink", "Open"},
        Control{"Canvas/Menu/Settings", "Window", "OpenWindow"},
        Control{"Canvas/Menu/Rate", "GameControl", "GetAndroidStoreURL"},
        Control{"Canvas/Settings/Music", "ButtonManager", "MusicSwitch"},
        Control{"Canvas/Settings/Sound", "ButtonManager", "SoundSwitch"},
        Control{"Canvas/Settings/Weapons", "Window", "CloseWindow"},
        Control{"Canvas/Settings/VK", "ButtonManager", "GetVK"},
        Control{"Canvas/Settings/FB", "ButtonManager", "GetFB"},
        Control{"Canvas/Settings/Instagram", "ButtonManager", "GetInstagram"},
        Control{"Canvas/Settings/YouTube", "ButtonManager", "GetYouTube"},
        Control{"Canvas/Settings/ClearProgress", "ButtonManager", "OpenPanel"},
        Control{"Canvas/Settings/GrandClearProgress", "ButtonManager", "OpenPanel"},
        Control{"Canvas/Settings/ConfirmReset/Confirm", "GameControl", "ClearProgress"},
        Control{"Canvas/Settings/ConfirmResetAll/Confirm", "GameControl", "GrandClearProgress"},
        Control{"Canvas/Settings/ConfirmReset/Cancel", "ButtonManager", "ClosePanel"},
        Control{"Canvas/Settings/Close", "Window", "CloseWindow"},
        Control{"Canvas/Menu/Shop", "Window", "OpenWindow"},
        Control{"Canvas/Menu/Tasks", "Window", "OpenWindow"},
        Control{"Canvas/Shop/List/Content/Weapon 3", "WeaponButton", "OnClick"},
        Control{"Canvas/Shop/Close", "Window", "CloseWindow"},
        Control{"Canvas/Tasks/TaskList/Content/Goal 1/Reward", "TaskAchievment", "GetReward"},
        Control{"Canvas/Tasks/AchievementsTab", "ButtonManager", "OpenPanel"},
        Control{"Canvas/Tasks/Close", "Window", "CloseWindow"}));

TEST_F(MainSceneTest, TapOnTheFieldReachesTheLauncherAndNotTheHiddenMenu) {
  Open();
  OnlySteadyTargets();
  StartGame();
  // With the obstacles hidden and the turning stopped, nothing but the body is in the weapon's
  // way, so a loss of health can only mean that the tap led to a throw.
  Enemy& enemy = PrepareTarget(0.0f);
  // Read after PrepareTarget, so that it belongs to the unit now aimed at.
  const float health = enemy.Health();
  Tap();
  ASSERT_TRUE(RunUntil([&] { return enemy.Health() < health; }, 2.0f));
  EXPECT_TRUE(Shown("Canvas/GamePlay"));
  EXPECT_FALSE(Shown("Canvas/Menu"));
}

// Level 15 keeps the target in force, which at a start is the scene's own.
TEST_F(MainSceneTest, AGameStartedAtLevelFifteenCallsTheBossEveryFortyFive) {
  PlayerPrefs::SetInt("CurrentGlobalLevel", 15);
  Open();
  StartGame();
  EXPECT_EQ(control().LevelTarget_(), 45);
}

// The bar of level, score and pause covers the targets' way in: whatever
// comes in at the top is under an opaque bar, never behind the score alone.
TEST_F(MainSceneTest, TheScoreSitsOnATopBarThatTheTargetsComeOutFrom) {
  Open();
  Scene& scene = engine.scenes().active();
  const Image& bar = *scene.Find("Canvas/GamePlay/TopBand")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(bar.alpha(), 1.0f);
  // Positions are centres, so half the height leads to the lower edge: a bar centred at 300 and
  // 100 high would end at 250.
  const float barBottom = bar.transform().position().y - bar.size.y * 0.5f;
  for (const char* path : {"Canvas/GamePlay/Score", "Canvas/GamePlay/ScoreCaption",
                           "Canvas/GamePlay/Level", "Canvas/GamePlay/Pause"}) {
    const GameObject& object = *scene.Find(path);
    // Pause has an image and the others are plain labels, so the size comes from whichever
    // component the object has.
    const Vec2 size = object.GetComponent<Image>() ? object.GetComponent<Image>()->size
                                                   : object.GetComponent<Text>()->size;
    EXPECT_GE(object.transform().position().y - size.y * 0.5f, barBottom) << path;
  }
  // The spawn point lies higher than the bar's lower edge, so a unit starts behind the bar and
  // comes into view beneath it.
  EXPECT_GT(spawner().transform().position().y, barBottom) << "targets appear below the bar";
}

// The options go to the base constructor because Open passes them on when it registers the scenes.
class DemoSceneTest : public MainSceneTest {
 protected:
  DemoSceneTest() : MainSceneTest(SceneOptions{.demo = true, .demoBossOnly = true}) {}
};

TEST_F(DemoSceneTest, BossOnlyDemoStartsAtOnceWithTheBoss) {
  Open();
  EXPECT_TRUE(control().IsDemo_());
  EXPECT_TRUE(control().IsOnlyDemoBoss_());
  EXPECT_FALSE(Shown("Canvas/Menu"));
  EXPECT_TRUE(Shown("Canvas/GamePlay"));
  // The boss comes without a press on Play and without any ordinary unit before it.
  ASSERT_TRUE(RunUntil([this] { return spawner().boss_ != nullptr; }, 5.0f));
  EXPECT_TRUE(spawner().spawnedEnemys_.empty());
}


// The demonstration's tools sit on its pause panel only.
TEST_F(DemoSceneTest, PausePanelHoldsTheToolsOnlyInADemo) {
  Open();
  // Find asks whether the object exists, not whether it is shown, so the panel need not be opened
  // first.
  EXPECT_NE(engine.scenes().active().Find("Canvas/PausePanel/ClearField"), nullptr);
  EXPECT_NE(engine.scenes().active().Find("Canvas/PausePanel/MiniBoss"), nullptr);
}

TEST_F(MainSceneTest, PausePanelHoldsNoDemonstrationTools) {
  Open();
  // The tools must be absent from the scene, not merely hidden, so this looks for the objects and
  // does not use Shown.
  for (const char* tool : {"ClearField", "MiniBoss", "MusicOff", "MusicOn", "HideUI"})
    EXPECT_EQ(engine.scenes().active().Find(std::string("Canvas/PausePanel/") + tool), nullptr)
        << tool;
}

}  // namespace
}  // namespace spindrop
