#include "targets/EnemyDestroyer.h"

#include "gameflow/GameControl.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"

namespace spindrop {

namespace {
constexpr float kSweepSeconds = 0.5f;
}  // namespace

void EnemyDestroyer::Awake() {
  gameControl_ = FindObjectOfType<GameControl>();
  enemySpawner_ = FindObjectOfType<EnemySpawner>();
  boxCollider_ = GetComponent<BoxCollider2D>();
}

// A unit already on its way out (broken in this step, or its other body
// collider met the zone first) is not handled twice.
void EnemyDestroyer::OnTriggerEnter2D(Collider2D& other) {
  GameObject& body = other.gameObject();
  if (!body.GetComponent<Enemy>()) return;
  MovingEnemy* unit = body.parent() ? body.parent()->GetComponent<MovingEnemy>() : nullptr;
  if (unit && unit->isDestroyed_) return;
  if (isDestoyer) {
    if (enemySpawner_) enemySpawner_->StopAllCoroutines();
    StartCoroutine(WaitToDisable());
  } else {
    RunCounters::Add("targetsReachedBottom");
    gameControl_->ShowLosePanel();
    gameControl_->PlayLoseSound();
  }
  if (unit) unit->EnemyDestroy(false);
}

// The first sweep to finish hides the zone, which ends the others: spawning
// restarts once.
Routine EnemyDestroyer::WaitToDisable() {
  co_await WaitForSeconds{kSweepSeconds};
  if (boxCollider_) boxCollider_->SetEnabled(false);
  gameControl_->SetCanPlay(true);
  if (enemySpawner_) enemySpawner_->StartEnemySpawn();
  gameObject().SetActive(false);
}

}  // namespace spindrop
