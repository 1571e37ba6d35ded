/*
 * Runs a real game scene under test control, on an engine with fixed settings and a fixed frame
 * length. Open registers the scenes and loads the first; after that game time moves only when
 * Frames, or a helper built on it or on engine.Step, is called. The other helpers look objects up
 * afresh by path or type, so they need an open scene and their results should not be kept across a
 * reload. The weapon count lives in a record shared by the whole process, so the constructor saves
 * it and the destructor puts it back.
 */
#include "MainSceneFixture.h"

#include "gameflow/GameData.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "ui/PanelTransition.h"

namespace spindrop::testing {

namespace {

EngineSettings Settings(const std::string& dataDir) {
  EngineSettings settings;
  settings.dataDir = dataDir;
  settings.seed = 7;
  settings.memoryPrefs = true;
  settings.network = NetworkReachability::ReachableViaLocalAreaNetwork;
  return settings;
}

}  // namespace

MainSceneTest::MainSceneTest(SceneOptions options, const std::string& dataDir)
    : engine(Settings(dataDir.empty() ? ownDataDir.path() : dataDir)),
      options_(options),
      shippedWeapons_(GameData::Shared().TotalWeaponsInGame1()) {
  // The counters are reached through static calls, so counts left by an earlier test in the same
  // process would otherwise add to this one's.
  RunCounters::Reset();
}

// A weapon file's count stays in the shared record for the run; the next test
// starts from the shipped count.
MainSceneTest::~MainSceneTest() { GameData::Shared().SetTotalWeaponsInGame1(shippedWeapons_); }

void MainSceneTest::Open() {
  RegisterScenes(engine.scenes(), SceneList::Game, options_);
  engine.scenes().LoadNow(0);
  Frames(1);
}

void MainSceneTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

// Adding a half rounds to the nearest frame: 3 seconds is 90 frames even if the division gives
// 89.9999.
void MainSceneTest::RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

// The condition is tested before each step, so one that already holds costs no frame. The last
// test after the loop sees the effect of the final step.
bool MainSceneTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
    if (condition()) return true;
    engine.Step(kFrame);
  }
  return condition();
}

void MainSceneTest::Click(const std::string& path) {
  GameObject* object = engine.scenes().active().Find(path);
  // A fatal failure leaves only this helper; the calling test goes on.
  ASSERT_NE(object, nullptr) << path;
  Button* button = object->GetComponent<Button>();
  ASSERT_NE(button, nullptr) << path;
  EXPECT_TRUE(button->Click()) << path;
}

// A panel on its way out already counts as hidden, as it does for the game.
bool MainSceneTest::Shown(const std::string& path) {
  GameObject* object = engine.scenes().active().Find(path);
  if (!object || !object->activeInHierarchy()) return false;
  const PanelTransition* transition = object->GetComponent<PanelTransition>();
  return !transition || !transition->closing();
}

void MainSceneTest::Press(KeyCode key) {
  engine.input().QueueKeyDown(key);
  Frames(1);
}

std::string MainSceneTest::LabelAt(const std::string& path) {
  GameObject* object = engine.scenes().active().Find(path);
  Text* label = object ? object->GetComponent<Text>() : nullptr;
  // A function that returns a value cannot use ASSERT, so a missing label is recorded and an empty
  // string returned.
  EXPECT_NE(label, nullptr) << path;
  return label ? label->text : std::string();
}

// Call it after Open and before StartGame, so that the first unit is already of this kind.
void MainSceneTest::OnlySteadyTargets() { spawner().enemyPrefabs_.resize(1); }

void MainSceneTest::StartGame() {
  Click("Canvas/Menu/Play");
  ASSERT_TRUE(RunUntil([this] { return aimedUnit() != nullptr; }, 5.0f));
}

GameControl& MainSceneTest::control() { return *FindObjectOfType<GameControl>(); }
EnemySpawner& MainSceneTest::spawner() { return *FindObjectOfType<EnemySpawner>(); }
WeaponManager& MainSceneTest::launcher() { return *FindObjectOfType<WeaponManager>(); }

MovingEnemy* MainSceneTest::aimedUnit() {
  const Ref<GameObject>& target = launcher().target_;
  return target ? target->GetComponent<MovingEnemy>() : nullptr;
}

Enemy* MainSceneTest::aimedEnemy() {
  MovingEnemy* unit = aimedUnit();
  return unit && unit->mainEnemy_ ? unit->mainEnemy_->GetComponent<Enemy>() : nullptr;
}

Weapon* MainSceneTest::readyWeapon() {
  const Ref<GameObject>& weapon = launcher()._weaponInScene;
  return weapon ? weapon->GetComponent<Weapon>() : nullptr;
}

Enemy& MainSceneTest::PrepareTarget(float degrees) {
  // All the conditions must hold in the same frame, since the launcher and the ready weapon change
  // while frames run.
  const bool ready = RunUntil(
      [this] {
        Enemy* enemy = aimedEnemy();
        return enemy && enemy->IsAvailable_() && readyWeapon() &&
               std::abs(launcher().transform().position().x - enemy->transform().position().x) <
                   0.5f;
      },
      10.0f);
  EXPECT_TRUE(ready);
  Enemy& enemy = *aimedEnemy();
  enemy.SetRotateSpeed(0.0f);
  for (auto& obstacle : enemy.obstacles) obstacle->SetActive(false);
  for (auto& star : enemy.coins) star->SetActive(false);
  // The local angle plus the rotation must come to -90, straight down to the launcher: for 30
  // degrees the rotation is -120, and 30 - 120 = -90.
  enemy.transform().SetRotation(-90.0f - degrees);
  return enemy;
}

Weapon* MainSceneTest::thrownWeapon() {
  // A weapon still waiting in the launcher has none of these three flags set, which tells it from
  // a released one.
  for (Weapon* weapon : FindObjectsOfType<Weapon>())
    if (weapon->_move || weapon->_isConnect || weapon->_isLose) return weapon;
  return nullptr;
}

// Only queues the tap; unlike Press it runs no frame, so the caller must step the engine for it to
// be read.
void MainSceneTest::Tap() { engine.input().QueueTap({0.0f, -250.0f}); }

}  // namespace spindrop::testing
