/*
 * Plays the mini shooter headless: the fixture loads its scene, and the tests fire, run simulated
 * time and then read the target list, the score and the run counters. Most hit tests start from
 * OneStillTarget, which clears chance out of the field. Others cover spawning, the check on target
 * templates, the best-score file, pausing, and leaving to a menu. Objects that may be destroyed
 * along the way are held by Ref, which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/AppTestScene.h"
#include "minishooter/MiniShooterBest.h"
#include "minishooter/MiniShooterScore.h"
#include "platform/storage/Files.h"

#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterControls.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/Prob.h"
#include "minishooter/WeaponController.h"
#include "minishooter/miniEnemy.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/scene/Scene.h"
#include "scenes/MiniShooterScene.h"

namespace spindrop {
namespace {

class MiniShooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counters are reached without an engine, so a new engine does not clear them; counts of
    // an earlier test in this process would otherwise add up.
    RunCounters::Reset();
    RegisterMiniShooterScenes(engine.scenes());
    engine.scenes().LoadNow(0);
    spawner = FindObjectOfType<MiniEnemySpawner>();
    controls = FindObjectOfType<MiniShooterControls>();
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a null
    // pointer.
    ASSERT_TRUE(spawner && controls);
  }

  // Holds spawning after the first target and makes the one target on the
  // field still and bare, at the given x of the spawn line.
  miniEnemy& OneStillTarget(float x = 0.0f) {
    spawner->respawnDelay_ = 1000.0f;
    // The template is changed, not a target, so the settings must be in place before the step
    // below, in which the spawner makes its first copy.
    auto* prefab = spawner->miniEnemyPrefab_->GetComponent<miniEnemy>();
    prefab->SetRotateSpeed_(0.0f);
    prefab->SetMoveSpeed_(0.0f);
    prefab->SetRandomObstacles_(false);
    engine.StepFixed();
    // The spawner makes the first; later ones are made here, as it would.
    if (spawner->MiniEnemys_().empty())
      spawner->MiniEnemys_().push_back(&Instantiate(*spawner->miniEnemyPrefab_, &spawner->transform()));
    EXPECT_EQ(spawner->MiniEnemys_().size(), 1u);
    GameObject& target = *spawner->MiniEnemys_().front();
    // The x is relative to the spawner, since targets are its children.
    target.transform().SetLocalPosition({x, 0.0f});
    engine.RunFor(0.3f);  // the waiting weapon takes the new aim and lines up under it
    return *target.GetComponent<miniEnemy>();
  }

  Prob& BodyOf(miniEnemy& target) { return *target.gameObject().GetComponentInChildren<Prob>(); }

  // Declared before the engine, which takes its path, and so destroyed after it: the folder
  // outlives whatever the engine writes while shutting down.
  TempFolder folder;
  // A fixed seed makes the random draws repeat from run to run.
  Engine engine{EngineSettings{.seed = 7, .dataDir = folder.path().string(), .memoryPrefs = true}};
  MiniEnemySpawner* spawner = nullptr;
  MiniShooterControls* controls = nullptr;
};

TEST_F(MiniShooterTest, SpawnsOnItsDelayAlongItsLine) {
  const float delay = spawner->respawnDelay_;
  // The first target comes at once and one more after each delay, so three delays give 1 + 3 = 4.
  // The extra 0.1 seconds keeps rounding from losing the last one.
  engine.RunFor(delay * 3.0f + 0.1f);
  ASSERT_EQ(spawner->MiniEnemys_().size(), 4u);
  for (const auto& target : spawner->MiniEnemys_()) {
    const Vec2 local = target->transform().localPosition();
    EXPECT_GE(local.x, spawner->minXSpawnPosition_);
    EXPECT_LE(local.x, spawner->maxXSpawnPosition_);
  }
  EXPECT_EQ(RunCounters::Get("miniTargetsSpawned"), 4);
}

TEST_F(MiniShooterTest, ObstacleCountsStayWithinBounds) {
  const GameObject& prefab = *spawner->miniEnemyPrefab_;
  const auto* settings = prefab.GetComponent<miniEnemy>();
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    GameObject& target = Instantiate(prefab, &spawner->transform());
    engine.StepFixed();  // the body draws before its first frame
    int shown = 0;
    // Each active slot adds 1, so the sum is the number of obstacles showing.
    for (const auto& slot : target.GetComponentInChildren<Prob>()->obstacles_) shown += slot->activeSelf();
    EXPECT_GE(shown, settings->MinObstacles_());
    EXPECT_LE(shown, settings->MaxObstacles_());
    seen.insert(shown);
    Destroy(target);
  }
  // Every count in the range must have come up at least once in 200 draws. With bounds 1 and 3,
  // for example, that would be 3 - 1 + 1 = 3 different counts, both ends included.
  EXPECT_EQ(seen.size(), static_cast<size_t>(settings->MaxObstacles_() - settings->MinObstacles_() + 1));
}

TEST_F(MiniShooterTest, WeaponMeetingABodyRemovesBoth) {
  miniEnemy& target = OneStillTarget();
  Ref<GameObject> targetObject = &target.gameObject();
  // Taken before firing, because afterwards the controller hands out the next weapon.
  Ref<GameObject> weapon = FindObjectOfType<WeaponController>()->activeWeapon();
  controls->Fire();
  engine.RunFor(1.0f);
  EXPECT_FALSE(targetObject);
  EXPECT_FALSE(weapon);
  EXPECT_TRUE(spawner->MiniEnemys_().empty());
  EXPECT_EQ(RunCounters::Get("miniTargetsHit"), 1);
  EXPECT_NE(FindObjectOfType<WeaponController>()->activeWeapon(), nullptr);
}

TEST_F(MiniShooterTest, WeaponMeetingAnObstacleRemovesOnlyItself) {
  miniEnemy& target = OneStillTarget();
  Prob& body = BodyOf(target);
  // The slot at half a turn hangs below the body, in the weapon's way.
  body.obstacles_[body.obstacles_.size() / 2]->SetActive(true);
  // OneStillTarget turned random obstacles off, so the slot switched on above is the only one the
  // weapon can meet.
  Ref<GameObject> weapon = FindObjectOfType<WeaponController>()->activeWeapon();
  controls->Fire();
  engine.RunFor(1.0f);
  EXPECT_FALSE(weapon);
  EXPECT_EQ(spawner->MiniEnemys_().size(), 1u);
  EXPECT_EQ(RunCounters::Get("miniTargetsHit"), 0);
}

// Three hits, then a knife on a spike: the run of hits ends, the best stays
// and is in the file for the next visit.
TEST_F(MiniShooterTest, TheScoreCountsARunOfHitsAndTheBestOutlivesTheScene) {
  auto* score = FindObjectOfType<MiniShooterScore>();
  for (int hit = 1; hit <= 3; ++hit) {
    // A hit removes the target, so each round needs a new one. The call also gives the new weapon
    // time to line up.
    OneStillTarget();
    controls->Fire();
    engine.RunFor(1.0f);
    ASSERT_EQ(score->score(), hit);
  }
  EXPECT_EQ(score->best(), 3);
  Prob& body = BodyOf(OneStillTarget());
  body.obstacles_[body.obstacles_.size() / 2]->SetActive(true);
  controls->Fire();
  engine.RunFor(1.0f);
  EXPECT_EQ(score->score(), 0);
  EXPECT_EQ(score->best(), 3);
  EXPECT_EQ(engine.scenes().active().Find("Canvas/TopBar/Best")->GetComponent<Text>()->text, "3");

  // Loading the scene again destroys its objects, the score among them, so the pointer must be
  // looked up anew before it is used.
  engine.scenes().LoadNow(0);
  score = FindObjectOfType<MiniShooterScore>();
  // One frame has to pass before the best read from the file is expected to show.
  engine.StepFixed();
  EXPECT_EQ(score->score(), 0);
  EXPECT_EQ(score->best(), 3);
}

TEST_F(MiniShooterTest, ATargetThatGetsThroughEndsTheRun) {
  auto* score = FindObjectOfType<MiniShooterScore>();
  OneStillTarget();
  controls->Fire();
  engine.RunFor(1.0f);
  ASSERT_EQ(score->score(), 1);
  // The speed is set on this one target after it has been placed, so it stands still during the
  // set-up and only then moves off.
  OneStillTarget(300.0f).SetMoveSpeed_(600.0f);
  engine.RunFor(4.0f);
  EXPECT_EQ(score->score(), 0);
  EXPECT_EQ(score->best(), 1);
}

// A damaged best file is kept aside and the best starts over, with a log line.
TEST_F(MiniShooterTest, AnUnreadableBestFileIsKeptAsideAndTheBestStartsAtZero) {
  // In order: a negative best, text that is not JSON, a value of the wrong type, an array instead
  // of an object, and 2 to the power of 32, which does not fit a 32-bit int. Cut to 32 bits that
  // last one would become 0 and look like a proper fresh start, so it is the check for the ".bad"
  // file that catches it.
  for (const char* contents : {"{\"best\": -4}", "not json", "{\"best\": \"many\"}", "[7]", "{\"best\": 4294967296}"}) {
    const std::string path = folder / MiniShooterBest::kFileName;
    ASSERT_TRUE(Files::WriteAll(path, contents));
    engine.scenes().LoadNow(0);
    engine.StepFixed();
    EXPECT_EQ(FindObjectOfType<MiniShooterScore>()->best(), 0) << contents;
    EXPECT_TRUE(Files::Exists(path + ".bad")) << contents;
    // Removed so that the next round cannot pass on the file this round left behind.
    Files::Delete(path + ".bad");
  }
}

TEST_F(MiniShooterTest, RemovalZoneTakesATargetThatReachesIt) {
  miniEnemy& target = OneStillTarget(300.0f);
  // Nothing is fired here, so the weapon still waiting at the end must be this same one.
  Ref<GameObject> waiting = FindObjectOfType<WeaponController>()->activeWeapon();
  Ref<GameObject> targetObject = &target.gameObject();
  target.SetMoveSpeed_(600.0f);
  engine.RunFor(4.0f);
  EXPECT_FALSE(targetObject);
  EXPECT_TRUE(spawner->MiniEnemys_().empty());
  EXPECT_EQ(RunCounters::Get("miniTargetsRemoved"), 1);
  // Taken above the weapon waiting under it, which waits on.
  EXPECT_TRUE(waiting);
  EXPECT_EQ(RunCounters::Get("miniTargetsHit"), 0);
}

TEST_F(MiniShooterTest, TemplateThatCannotShowItsObstaclesIsRefused) {
  auto* prefab = spawner->miniEnemyPrefab_->GetComponent<miniEnemy>();
  std::string why;
  EXPECT_TRUE(MiniEnemySpawner::IsValidTemplate(*spawner->miniEnemyPrefab_, &why));
  // More obstacles than the body has slots to show them in. The message has to name the 99, so
  // that whoever edits the template can find the setting.
  prefab->SetMaxObstacles_(99);
  EXPECT_FALSE(MiniEnemySpawner::IsValidTemplate(*spawner->miniEnemyPrefab_, &why));
  EXPECT_NE(why.find("99"), std::string::npos);
  // Brings the maximum back down, so that this refusal is about the minimum of 2 lying above the
  // maximum of 1.
  prefab->SetMaxObstacles_(1);
  prefab->SetMinObstacles_(2);
  EXPECT_FALSE(MiniEnemySpawner::IsValidTemplate(*spawner->miniEnemyPrefab_, &why));
}

// Each would make the obstacle draw loop for ever or crash.
TEST_F(MiniShooterTest, TemplateWithBrokenSlotsOrNoTargetIsRefused) {
  struct Case {
    const char* what;
    std::function<void(Prob&)> spoil;
  };
  const Case cases[] = {
      {"a slot listed twice",
       [](Prob& body) {
         // Copied out first, because assign must not be given a reference to an element of the
         // vector it is overwriting.
         const Ref<GameObject> first = body.obstacles_[0];
         body.obstacles_.assign(body.obstacles_.size(), first);
       }},
      {"an empty entry", [](Prob& body) { body.obstacles_.push_back(nullptr); }},
      {"a body without its target", [](Prob& body) { body.SetMiniEnemy_(nullptr); }},
  };
  for (const Case& c : cases) {
    GameObject& copy = Instantiate(*spawner->miniEnemyPrefab_, nullptr);
    // Switched off so that the copy takes no part in the scene while it is being spoiled.
    copy.SetActive(false);
    // Asks for up to two obstacles, which a body with one slot listed many times can never show.
    copy.GetComponent<miniEnemy>()->SetMaxObstacles_(2);
    // The argument includes inactive objects; the copy is switched off, and the search would
    // otherwise find nothing.
    Prob& body = *copy.GetComponentInChildren<Prob>(true);
    std::string why;
    // The copy must be valid before it is spoiled, or the refusal below could have another cause.
    ASSERT_TRUE(MiniEnemySpawner::IsValidTemplate(copy, &why)) << why;
    c.spoil(body);
    EXPECT_FALSE(MiniEnemySpawner::IsValidTemplate(copy, &why)) << c.what;
    Destroy(copy);
  }
}

TEST_F(MiniShooterTest, TargetsTurnBothWays) {
  int reversed = 0;
  const GameObject& prefab = *spawner->miniEnemyPrefab_;
  for (int i = 0; i < 200; ++i) {
    GameObject& target = Instantiate(prefab, &spawner->transform());
    // The direction is read straight after Instantiate, with no frame between, so it must be drawn
    // when the copy is made. A value of 0 counts as reversed.
    reversed += target.GetComponent<miniEnemy>()->UseReverseRotate_() == 0;
    Destroy(target);
  }
  // With even odds about 100 of the 200 turn each way, with a standard deviation near 7. The
  // limits of 60 and 140 are more than five of those away, so only a skewed draw should miss them.
  EXPECT_GT(reversed, 60);
  EXPECT_LT(reversed, 140);
}

TEST_F(MiniShooterTest, ATapThrowsTheWaitingWeaponOnItsOwnFrame) {
  OneStillTarget();
  GameObject* weapon = FindObjectOfType<WeaponController>()->activeWeapon();
  const float waitingY = weapon->transform().position().y;
  engine.input().QueueKeyDown(KeyCode::Space);
  engine.StepFixed();
  // The shot is counted in the very step that received the key, and the controller already offers
  // another weapon. The movement is judged one step later.
  EXPECT_EQ(RunCounters::Get("miniShotsFired"), 1);
  EXPECT_EQ(controls->WeaponsInFlight(), 1);
  EXPECT_NE(FindObjectOfType<WeaponController>()->activeWeapon(), weapon);
  engine.StepFixed();
  EXPECT_GT(weapon->transform().position().y, waitingY);
}

TEST_F(MiniShooterTest, TheWaitingWeaponLinesUpUnderTheFirstTarget) {
  OneStillTarget(-250.0f);
  EXPECT_NEAR(FindObjectOfType<WeaponController>()->activeWeapon()->transform().position().x,
              -250.0f, 0.5f);
}

// Escape, the pause button and a lost window focus all hold the field still
// under the pause panel; Escape or RESUME lets it run on.
class MiniShooterPauseTest : public MiniShooterTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  // Both halves are needed: the panel could show while time runs on, or time could stop with no
  // panel to resume from.
  bool Paused() {
    return engine.scenes().active().Find("Canvas/PausePanel")->activeSelf() &&
           Time::timeScale() == 0.0f;
  }
};

TEST_P(MiniShooterPauseTest, PausesAndResumes) {
  engine.RunFor(1.0f);
  const std::string how = GetParam();
  // The parameter picks just one of the three ways, so each run proves that this way pauses by
  // itself.
  if (how == "escape") engine.input().QueueKeyDown(KeyCode::Escape);
  if (how == "button") engine.scenes().active().Find("Canvas/TopBar/Pause")->GetComponent<Button>()->Click();
  if (how == "focus") engine.app().SetFocused(false);
  engine.StepFixed();
  ASSERT_TRUE(Paused()) << how;
  const Vec2 before = spawner->MiniEnemys_().front()->transform().position();
  // A tap during the pause must not throw a weapon, neither now nor within the 30 steps that
  // follow.
  engine.input().QueueKeyDown(KeyCode::Space);
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  EXPECT_EQ(spawner->MiniEnemys_().front()->transform().position().y, before.y) << how;
  EXPECT_EQ(RunCounters::Get("miniShotsFired"), 0) << how;

  // Focus is given back before Escape is pressed, so that in the focus case the window is active
  // again when the key arrives. The other two cases never lost it.
  engine.app().SetFocused(true);
  engine.input().QueueKeyDown(KeyCode::Escape);
  engine.StepFixed();
  EXPECT_FALSE(Paused()) << how;
  EXPECT_EQ(Time::timeScale(), 1.0f);
  engine.RunFor(0.5f);
  // Targets move downwards, so a smaller y means the field is running again.
  EXPECT_LT(spawner->MiniEnemys_().front()->transform().position().y, before.y) << how;
}

INSTANTIATE_TEST_SUITE_P(Ways, MiniShooterPauseTest, ::testing::Values("escape", "button", "focus"));

// Here the mini shooter is the first scene and has no menu to return to, so the leave button reads
// QUIT and ends the program. Escape alone must not do that.
TEST_F(MiniShooterTest, OnItsOwnEscapeOnlyPausesAndQuitEndsTheProgram) {
  engine.input().QueueKeyDown(KeyCode::Escape);
  engine.StepFixed();
  EXPECT_FALSE(engine.app().quitRequested());
  const Scene& scene = engine.scenes().active();
  EXPECT_EQ(scene.Find("Canvas/PausePanel/Leave/Caption")->GetComponent<Text>()->text, "QUIT");
  scene.Find("Canvas/PausePanel/Leave")->GetComponent<Button>()->Click();
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST(MiniShooterFromMenuTest, TheBackButtonAndThePausePanelGoBackToTheFirstScene) {
  for (const char* leave : {"Canvas/TopBar/Back", "Canvas/PausePanel/Leave"}) {
    EngineSettings settings;
    settings.memoryPrefs = true;
    TempFolder folder;
    settings.dataDir = folder.path().string();
    // Each way of leaving gets its own engine and folder, so that the second round does not start
    // from where the first one ended.
    Engine engine(settings);
    engine.scenes().Register(0, "Menu", [](Scene&) {});
    // Registered under index 2 with a menu at 0, so leaving has somewhere to go and the arrival
    // can be told by the index.
    engine.scenes().Register(2, "Mini Shooter", BuildMiniShooterScene);
    engine.scenes().LoadNow(2);
    // Both rounds pause first, the one with the Back button too, so each has a stopped clock to
    // set running again.
    engine.input().QueueKeyDown(KeyCode::Escape);
    engine.StepFixed();
    engine.scenes().active().Find(leave)->GetComponent<Button>()->Click();
    engine.StepFixed();
    EXPECT_EQ(engine.scenes().active().buildIndex(), 0) << leave;
    EXPECT_FALSE(engine.app().quitRequested()) << leave;
    // Leaving from the pause lets time run in the menu.
    EXPECT_EQ(Time::timeScale(), 1.0f) << leave;
  }
}

}  // namespace
}  // namespace spindrop
