#include "minishooter/MiniEnemySpawner.h"

#include <string>

#include "minishooter/Prob.h"
#include "minishooter/miniEnemy.h"
#include "platform/common/Random.h"
#include "platform/common/RunCounters.h"

namespace spindrop {

void MiniEnemySpawner::Awake() { transform_ = &transform(); }

void MiniEnemySpawner::Start() {
  if (miniEnemyPrefab_) StartCoroutine(InstantiateEnemy());
}

Routine MiniEnemySpawner::InstantiateEnemy() {
  GameObject& enemy = Instantiate(*miniEnemyPrefab_, transform_);
  miniEnemys_.push_back(&enemy);
  enemy.transform().SetLocalPosition({GetRandomXPosition(), 0.0f});
  RunCounters::Add("miniTargetsSpawned");
  co_await WaitForSeconds{respawnDelay_};
  StartCoroutine(InstantiateEnemy());
}

float MiniEnemySpawner::GetRandomXPosition() const {
  return Random::Range(minXSpawnPosition_, maxXSpawnPosition_);
}

bool MiniEnemySpawner::IsValidTemplate(const GameObject& prefab, std::string* why) {
  const auto* enemy = prefab.GetComponent<miniEnemy>();
  const Prob* body = prefab.GetComponentInChildren<Prob>(true);
  if (!enemy || !body) {
    *why = "it has no miniEnemy with a Prob body";
    return false;
  }
  if (!enemy->RandomObstacles_()) return true;
  int freeSlots = 0;
  for (const auto& slot : body->obstacles_)
    if (slot && !slot->activeSelf()) ++freeSlots;
  if (enemy->MinObstacles_() > enemy->MaxObstacles_()) {
    *why = "its fewest obstacles (" + std::to_string(enemy->MinObstacles_()) +
           ") exceed its most (" + std::to_string(enemy->MaxObstacles_()) + ")";
    return false;
  }
  if (freeSlots < enemy->MaxObstacles_()) {
    *why = "it may draw " + std::to_string(enemy->MaxObstacles_()) + " obstacles but has only " +
           std::to_string(freeSlots) + " hidden slots";
    return false;
  }
  return true;
}

}  // namespace spindrop
