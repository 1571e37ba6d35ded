#pragma once

#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace spindrop {

class BackgroundManager;
class GameControl;
class WeaponManager;

// Brings the targets onto the field: an ordinary unit every spawnTime_ seconds
// at a random point of its line, the boss or a mini-boss when called, and the
// clearing of the field. Keeps the ordinary units oldest first and sends the
// launcher under the oldest.
class EnemySpawner : public ComponentOf<EnemySpawner> {
 public:
  void Awake() override;
  void DeclareOperations(OperationList& ops) const override;

  void StartEnemySpawn();
  // One pass of spawning; each pass starts the next on the spawner.
  Routine EnemySpawn();
  Routine BossEnemySpawn();
  Routine MiniBossEnemySpawn();
  void DestroyBoss();
  void DestroyAllSimpleEnemy();
  float GetRandomX() const;
  GameObject* GetRandomEnemy() const;
  void SetLastEnemy();
  void RemoveEnemy(GameObject* enemy);

  bool IsMiniBossTime_() const { return isMiniBossTime_; }
  void SetIsMiniBossTime_(bool value) { isMiniBossTime_ = value; }
  bool IsBossTime_() const { return isBossTime_; }
  void SetIsBossTime_(bool value) { isBossTime_ = value; }
  float SpawnTime_() const { return spawnTime_; }
  void SetSpawnTime_(float value) { spawnTime_ = value; }

  float x_min = -350.0f;
  float x_max = 350.0f;
  Ref<WeaponManager> weaponManager_;
  Ref<GameControl> gameControl_;
  Ref<BackgroundManager> backgroundManager_;
  bool isMiniBossTime_ = false;
  bool isBossTime_ = false;
  std::vector<Ref<GameObject>> enemyPrefabs_;
  Ref<GameObject> miniBossEnemyPrefab_;
  std::vector<Ref<GameObject>> bossEnemyPrefabs_;
  std::vector<Ref<GameObject>> spawnedEnemys_;
  Ref<GameObject> lastEnemy_;
  Ref<GameObject> boss_;
  float spawnTime_ = 0.0f;

 private:
  GameObject& SpawnUnder(const GameObject& prefab, Vec2 localPosition);
  void AimLauncherAt(GameObject& unit);
};

}  // namespace spindrop
