/*
 * Moves a target unit down the field while play is allowed, and takes it out of the game. Awake
 * finds the spawner and the game control that the later steps rely on. EnemyDestroy raises
 * isDestroyed_, which halts Update and turns repeat calls away, before it tells the spawner and,
 * for a player's kill, the counters.
 */
#include "targets/MovingEnemy.h"

#include "gameflow/GameControl.h"
#include "platform/common/RunCounters.h"
#include "platform/time/Time.h"
#include "targets/EnemySpawner.h"

namespace spindrop {

void MovingEnemy::Awake() {
  transform_ = &transform();
  enemySpawner_ = FindObjectOfType<EnemySpawner>();
  gameControl_ = FindObjectOfType<GameControl>();
}

EnemySpawner* MovingEnemy::EnemySpawner_() const { return enemySpawner_.get(); }
void MovingEnemy::SetEnemySpawner_(EnemySpawner* value) { enemySpawner_ = value; }

void MovingEnemy::Update() {
  if (isDestroyed_ || !gameControl_ || !gameControl_->CanPlay()) return;
  Vec2 position = transform_->position();
  // Scaled by frame time: at speed 2, a frame of 0.02 s lowers the unit by 0.04.
  position.y -= moveXSpeed_ * Time::deltaTime();
  transform_->SetPosition(position);
}

void MovingEnemy::DeclareOperations(OperationList& ops) const {
  ops.Add("DestroyAll", &MovingEnemy::DestroyAll);
}

// Several removals can reach one unit within a frame (two weapons, both body
// colliders on a zone); only the first removes and counts it.
void MovingEnemy::EnemyDestroy(bool isPlayer) {
  if (isDestroyed_) return;
  isDestroyed_ = true;
  if (mainEnemy_) mainEnemy_->SetActive(false);
  if (destroyedEnemy_) destroyedEnemy_->SetActive(true);
  if (healthObject_) healthObject_->SetActive(false);
  if (enemySpawner_) {
    // Off the list first, so SetLastEnemy works on the units that remain.
    enemySpawner_->RemoveEnemy(&gameObject());
    enemySpawner_->SetLastEnemy();
  }
  if (isPlayer) {
    RunCounters::Add("targetsDestroyed");
    if (gameControl_) gameControl_->EnemyDestroyed();
  }
  Destroy(gameObject());
}

Routine MovingEnemy::DestroyAll() {
  co_await WaitForSeconds{0.5f};
  Destroy(gameObject());
}

}  // namespace spindrop
