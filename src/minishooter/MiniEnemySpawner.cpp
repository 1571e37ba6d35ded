/*
 * Keeps targets coming: Start launches InstantiateEnemy, which makes one target, waits and then
 * starts itself anew, with no end condition of its own. Each target is appended to miniEnemys_,
 * which nothing here prunes. IsValidTemplate stands apart from that loop and judges a prefab
 * before use, writing why only when it refuses.
 */
#include "minishooter/MiniEnemySpawner.h"

#include <set>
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
  // The target is already the spawner's child, so this is relative to the spawner: a random x on
  // its own line.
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
  if (!body->MiniEnemy_()) {
    *why = "its Prob body has no miniEnemy to follow";
    return false;
  }
  if (!enemy->RandomObstacles_()) return true;
  // The draw picks entries until enough hidden ones were shown: an empty
  // entry cannot be shown, and one listed twice is one slot.
  std::set<const GameObject*> freeSlots;
  for (const auto& slot : body->obstacles_) {
    if (!slot) {
      *why = "its Prob body lists an empty obstacle slot";
      return false;
    }
    // Six entries with one already shown and one hidden slot listed twice leave four free slots.
    if (!slot->activeSelf()) freeSlots.insert(slot.get());
  }
  if (enemy->MinObstacles_() > enemy->MaxObstacles_()) {
    *why = "its fewest obstacles (" + std::to_string(enemy->MinObstacles_()) +
           ") exceed its most (" + std::to_string(enemy->MaxObstacles_()) + ")";
    return false;
  }
  // Measured against the most, not the fewest, so that the largest possible draw can still be met.
  if (static_cast<int>(freeSlots.size()) < enemy->MaxObstacles_()) {
    *why = "it may draw " + std::to_string(enemy->MaxObstacles_()) + " obstacles but has only " +
           std::to_string(freeSlots.size()) + " hidden slots";
    return false;
  }
  return true;
}

}  // namespace spindrop
