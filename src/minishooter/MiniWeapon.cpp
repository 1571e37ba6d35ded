/*
 * Follows the x position of the spawner's first target and slides there when the Move operation
 * runs. A collision removes the weapon and tells the score, if the scene has one, whether it met a
 * target's body or an obstacle.
 */
#include "minishooter/MiniWeapon.h"

#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterScore.h"
#include "minishooter/ObjectInEnemy.h"
#include "minishooter/Prob.h"
#include "minishooter/miniEnemy.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Tween.h"

namespace spindrop {

void MiniWeapon::Awake() {
  transform_ = &transform();
  miniEnemySpawner_ = FindObjectOfType<MiniEnemySpawner>();
  score_ = FindObjectOfType<MiniShooterScore>();
}

void MiniWeapon::Update() {
  // While there is no first target the last x is kept, which is 0 until one has been seen.
  if (miniEnemySpawner_ && miniEnemySpawner_->FirstEnemy_())
    targetXPosition_ = miniEnemySpawner_->FirstEnemy_()->transform().position().x;
}

void MiniWeapon::DeclareOperations(OperationList& ops) const {
  ops.Add("Move", &MiniWeapon::Move);
  ops.Add("Attack", &MiniWeapon::Attack);
}

void MiniWeapon::Move() { StartCoroutine(MoveAnimation()); }

Routine MiniWeapon::MoveAnimation() {
  co_await Tweens::MoveX(gameObject(), targetXPosition_, moveReactionTime_).WaitForCompletion();
}

void MiniWeapon::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  // Destroyed objects stay until the frame's end, so a second contact can still arrive; this check
  // lets one weapon count only once.
  if (!other || gameObject().IsDestroyed()) return;
  if (Prob* body = other->GetComponent<Prob>()) {
    Destroy(gameObject());
    RunCounters::Add("miniTargetsHit");
    // Reported before the target is destroyed, so the score and its effects receive a body that
    // has not yet been marked for removal by this hit.
    if (score_) score_->TargetHit(*other, gameObject());
    if (body->MiniEnemy_()) body->MiniEnemy_()->DestroyMiniEnemy();
  } else if (other->GetComponent<ObjectInEnemy>()) {
    Destroy(gameObject());
    RunCounters::Add("miniWeaponsBlocked");
    if (score_) score_->WeaponBlocked(gameObject());
  }
}

}  // namespace spindrop
