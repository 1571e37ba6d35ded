#include <gtest/gtest.h>

#include <functional>
#include <set>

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
#include "platform/ui/Input.h"
#include "scenes/MiniShooterScene.h"

namespace spindrop {
namespace {

class MiniShooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunCounters::Reset();
    RegisterMiniShooterScenes(engine.scenes());
    engine.scenes().LoadNow(0);
    spawner = FindObjectOfType<MiniEnemySpawner>();
    controls = FindObjectOfType<MiniShooterControls>();
    ASSERT_TRUE(spawner && controls);
  }

  // Holds spawning after the first target and makes that target still and bare,
  // at the given x of the spawn line.
  miniEnemy& OneStillTarget(float x = 0.0f) {
    spawner->respawnDelay_ = 1000.0f;
    auto* prefab = spawner->miniEnemyPrefab_->GetComponent<miniEnemy>();
    prefab->SetRotateSpeed_(0.0f);
    prefab->SetMoveSpeed_(0.0f);
    prefab->SetRandomObstacles_(false);
    engine.StepFixed();
    EXPECT_EQ(spawner->MiniEnemys_().size(), 1u);
    GameObject& target = *spawner->MiniEnemys_().front();
    target.transform().SetLocalPosition({x, 0.0f});
    engine.StepFixed();  // the waiting weapon takes the new aim
    return *target.GetComponent<miniEnemy>();
  }

  Prob& BodyOf(miniEnemy& target) { return *target.gameObject().GetComponentInChildren<Prob>(); }

  Engine engine{EngineSettings{.seed = 7, .memoryPrefs = true}};
  MiniEnemySpawner* spawner = nullptr;
  MiniShooterControls* controls = nullptr;
};

TEST_F(MiniShooterTest, SpawnsOnItsDelayAlongItsLine) {
  const float delay = spawner->respawnDelay_;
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
    for (const auto& slot : target.GetComponentInChildren<Prob>()->obstacles_) shown += slot->activeSelf();
    EXPECT_GE(shown, settings->MinObstacles_());
    EXPECT_LE(shown, settings->MaxObstacles_());
    seen.insert(shown);
    Destroy(target);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(settings->MaxObstacles_() - settings->MinObstacles_() + 1));
}

TEST_F(MiniShooterTest, WeaponMeetingABodyRemovesBoth) {
  miniEnemy& target = OneStillTarget();
  Ref<GameObject> targetObject = &target.gameObject();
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
  Ref<GameObject> weapon = FindObjectOfType<WeaponController>()->activeWeapon();
  controls->Fire();
  engine.RunFor(1.0f);
  EXPECT_FALSE(weapon);
  EXPECT_EQ(spawner->MiniEnemys_().size(), 1u);
  EXPECT_EQ(RunCounters::Get("miniTargetsHit"), 0);
}

TEST_F(MiniShooterTest, RemovalZoneTakesATargetThatReachesIt) {
  // Off to the side, clear of the weapon waiting at the bottom.
  miniEnemy& target = OneStillTarget(300.0f);
  Ref<GameObject> targetObject = &target.gameObject();
  target.SetMoveSpeed_(600.0f);
  engine.RunFor(4.0f);
  EXPECT_FALSE(targetObject);
  EXPECT_TRUE(spawner->MiniEnemys_().empty());
  EXPECT_EQ(RunCounters::Get("miniTargetsRemoved"), 1);
}

TEST_F(MiniShooterTest, TemplateThatCannotShowItsObstaclesIsRefused) {
  auto* prefab = spawner->miniEnemyPrefab_->GetComponent<miniEnemy>();
  std::string why;
  EXPECT_TRUE(MiniEnemySpawner::IsValidTemplate(*spawner->miniEnemyPrefab_, &why));
  prefab->SetMaxObstacles_(99);
  EXPECT_FALSE(MiniEnemySpawner::IsValidTemplate(*spawner->miniEnemyPrefab_, &why));
  EXPECT_NE(why.find("99"), std::string::npos);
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
         const Ref<GameObject> first = body.obstacles_[0];
         body.obstacles_.assign(body.obstacles_.size(), first);
       }},
      {"an empty entry", [](Prob& body) { body.obstacles_.push_back(nullptr); }},
      {"a body without its target", [](Prob& body) { body.SetMiniEnemy_(nullptr); }},
  };
  for (const Case& c : cases) {
    GameObject& copy = Instantiate(*spawner->miniEnemyPrefab_, nullptr);
    copy.SetActive(false);
    copy.GetComponent<miniEnemy>()->SetMaxObstacles_(2);
    Prob& body = *copy.GetComponentInChildren<Prob>(true);
    std::string why;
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
    reversed += target.GetComponent<miniEnemy>()->UseReverseRotate_() == 0;
    Destroy(target);
  }
  EXPECT_GT(reversed, 60);
  EXPECT_LT(reversed, 140);
}

TEST_F(MiniShooterTest, EscapeOnItsOwnEndsTheProgram) {
  engine.input().QueueKeyDown(KeyCode::Escape);
  engine.StepFixed();
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST(MiniShooterFromMenuTest, EscapeGoesBackToTheFirstScene) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  engine.scenes().Register(0, "Menu", [](Scene&) {});
  engine.scenes().Register(2, "Mini Shooter", BuildMiniShooterScene);
  engine.scenes().LoadNow(2);
  engine.input().QueueKeyDown(KeyCode::Escape);
  engine.StepFixed();
  EXPECT_EQ(engine.scenes().active().buildIndex(), 0);
  EXPECT_FALSE(engine.app().quitRequested());
}

}  // namespace
}  // namespace spindrop
