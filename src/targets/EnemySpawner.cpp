/*
 * Keeps targets coming and clears the field for bosses. EnemySpawn places one ordinary unit, waits
 * and starts itself again, so one call to StartEnemySpawn sets off a lasting chain, and a second
 * call adds another unless the first was stopped. The two boss flags, or stopped play, make the
 * chain wait instead of placing units. They are cleared from outside as well, when a boss is
 * broken.
 */
#include "targets/EnemySpawner.h"

#include <algorithm>
#include <string>

#include "gameflow/GameControl.h"
#include "platform/common/Log.h"
#include "platform/common/Random.h"
#include "platform/common/RunCounters.h"
#include "targets/BackgroundManager.h"
#include "targets/MovingEnemy.h"
#include "ui/SoundManager.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {
constexpr float kBossArrivalSeconds = 0.5f;
constexpr Vec2 kBossLocalPosition{0.0f, -1200.0f};
}  // namespace

void EnemySpawner::Awake() {
  weaponManager_ = FindObjectOfType<WeaponManager>();
  gameControl_ = FindObjectOfType<GameControl>();
  backgroundManager_ = FindObjectOfType<BackgroundManager>();
}

void EnemySpawner::DeclareOperations(OperationList& ops) const {
  ops.Add("MiniBossEnemySpawn", &EnemySpawner::MiniBossEnemySpawn);
  ops.Add("StartEnemySpawn", &EnemySpawner::StartEnemySpawn);
  ops.Add("DestroyAllSimpleEnemy", &EnemySpawner::DestroyAllSimpleEnemy);
  ops.Add("DestroyBoss", &EnemySpawner::DestroyBoss);
}

void EnemySpawner::StartEnemySpawn() {
  if (!gameControl_->IsDemo_() && backgroundManager_)
    StartCoroutine(backgroundManager_->BackgroundSwitch(false));
  StartCoroutine(EnemySpawn());
}

Routine EnemySpawner::EnemySpawn() {
  if (gameControl_->IsDemo_() && gameControl_->IsOnlyDemoBoss_()) {
    gameControl_->GetBoss();
    co_return;
  }
  // While a boss flag is set and play goes on, this looks again every spawnTime_ seconds, so
  // ordinary targets return at most about that long after the flag clears.
  if (isMiniBossTime_ || isBossTime_ || !gameControl_->CanPlay()) {
    co_await WaitUntil{[this] { return gameControl_->CanPlay(); }};
    co_await WaitForSeconds{spawnTime_};
    StartCoroutine(EnemySpawn());
    co_return;
  }
  GameObject* prefab = GetRandomEnemy();
  if (!prefab) {
    Debug::LogError("EnemySpawner: no ordinary target templates; spawning stops");
    co_return;
  }
  GameObject& unit = SpawnUnder(*prefab, Vec2{GetRandomX(), 0.0f});
  spawnedEnemys_.push_back(&unit);
  SetLastEnemy();
  // The number is the length of the list, not a running count, so names can repeat once units have
  // been removed.
  unit.SetName("Enemy " + std::to_string(spawnedEnemys_.size()));
  RunCounters::Add("targetsSpawned");
  co_await WaitForSeconds{spawnTime_};
  StartCoroutine(EnemySpawn());
}

Routine EnemySpawner::BossEnemySpawn() {
  if (boss_) co_return;
  if (gameControl_->IsDemo_() && gameControl_->SoundManager())
    gameControl_->SoundManager()->PlayDemoEvilLaught();
  DestroyBoss();
  DestroyAllSimpleEnemy();
  // Must follow DestroyBoss, which clears this same flag; the other way round, ordinary targets
  // would keep spawning during the boss.
  isBossTime_ = true;
  if (backgroundManager_) StartCoroutine(backgroundManager_->BackgroundSwitch(true));
  co_await WaitForSeconds{kBossArrivalSeconds};
  if (bossEnemyPrefabs_.empty()) {
    Debug::LogError("EnemySpawner: no boss templates");
    co_return;
  }
  const Ref<GameObject>& prefab =
      bossEnemyPrefabs_[Random::Range(0, static_cast<int>(bossEnemyPrefabs_.size()))];
  boss_ = &SpawnUnder(*prefab, kBossLocalPosition);
  RunCounters::Add("bossesSpawned");
  gameControl_->SetCanPlay(true);
  AimLauncherAt(*boss_);
  co_await NextFrame{};
}

Routine EnemySpawner::MiniBossEnemySpawn() {
  if (!miniBossEnemyPrefab_) Debug::LogError("EnemySpawner: no mini-boss template");
  if (!isMiniBossTime_ && miniBossEnemyPrefab_) {
    isMiniBossTime_ = true;
    if (backgroundManager_) StartCoroutine(backgroundManager_->BackgroundSwitch(true));
    GameObject& miniBoss = SpawnUnder(*miniBossEnemyPrefab_, Vec2{0.0f, 0.0f});
    RunCounters::Add("bossesSpawned");
    // The mini-boss is never put in the list of ordinary units, so this clears the field around it
    // and leaves it standing.
    DestroyAllSimpleEnemy();
    AimLauncherAt(miniBoss);
  }
  co_await NextFrame{};
}

void EnemySpawner::DestroyBoss() {
  if (boss_) Destroy(*boss_);
  isBossTime_ = false;
}

// Each removal takes its unit out of the list, so walk a copy.
void EnemySpawner::DestroyAllSimpleEnemy() {
  // EnemyDestroy changes the list this walks over, and erasing from a vector during its own loop
  // would invalidate the iterators.
  const std::vector<Ref<GameObject>> units = spawnedEnemys_;
  for (const Ref<GameObject>& unit : units)
    if (MovingEnemy* moving = unit ? unit->GetComponent<MovingEnemy>() : nullptr)
      moving->EnemyDestroy(false);
}

float EnemySpawner::GetRandomX() const { return Random::Range(x_min, x_max); }

GameObject* EnemySpawner::GetRandomEnemy() const {
  if (enemyPrefabs_.empty()) return nullptr;
  return enemyPrefabs_[Random::Range(0, static_cast<int>(enemyPrefabs_.size()))].get();
}

// While the last unit is being removed it is still aimed at; the launcher has
// no target once it is gone.
void EnemySpawner::SetLastEnemy() {
  // The front is the oldest unit still listed, so a new spawn does not draw the aim away from it.
  if (!spawnedEnemys_.empty()) lastEnemy_ = spawnedEnemys_.front();
  if (lastEnemy_) AimLauncherAt(*lastEnemy_);
}

// A unit that is not in the list, such as a boss, is passed over without effect.
void EnemySpawner::RemoveEnemy(GameObject* enemy) {
  auto found = std::find_if(spawnedEnemys_.begin(), spawnedEnemys_.end(),
                            [enemy](const Ref<GameObject>& unit) { return unit.get() == enemy; });
  if (found != spawnedEnemys_.end()) spawnedEnemys_.erase(found);
}

GameObject& EnemySpawner::SpawnUnder(const GameObject& prefab, Vec2 localPosition) {
  GameObject& unit = Instantiate(prefab, &transform());
  // The position is relative to the spawner, which is the parent of each unit placed here.
  unit.transform().SetLocalPosition(localPosition);
  return unit;
}

void EnemySpawner::AimLauncherAt(GameObject& unit) {
  if (weaponManager_) StartCoroutine(weaponManager_->MoveAnimation(&unit));
}

}  // namespace spindrop
