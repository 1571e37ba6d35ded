/*
 * Sinks and turns a target on each physics step, after Awake has picked its turning direction at
 * random. Destruction also takes it off its spawner's list.
 */
#include "minishooter/miniEnemy.h"

#include <algorithm>

#include "minishooter/MiniEnemySpawner.h"
#include "platform/common/Random.h"
#include "platform/time/Time.h"

namespace spindrop {

void miniEnemy::Awake() {
  transform_ = &transform();
  ReverseRotate();
}

void miniEnemy::FixedUpdate() {
  Vec2 position = transform_->position();
  position.y -= moveSpeed_ * Time::fixedDeltaTime();
  transform_->SetPosition(position);
  // Added per step without the step's length, unlike the fall above, so the turning rate depends
  // on the physics step.
  transform_->SetRotation(transform_->rotation() + rotateSpeed_);
}

void miniEnemy::DeclareOperations(OperationList& ops) const {
  ops.Add("ReverseRotate", &miniEnemy::ReverseRotate);
  ops.Add("DestroyMiniEnemy", &miniEnemy::DestroyMiniEnemy);
}

void miniEnemy::ReverseRotate() {
  // Draws 0 or 1; 0 flips the current sign, so a repeated call may flip it back.
  useReverseRotate_ = Random::Range(0, 2);
  if (useReverseRotate_ == 0) rotateSpeed_ = -rotateSpeed_;
}

void miniEnemy::DestroyMiniEnemy() {
  Transform* parent = transform_->parent();
  // A target whose parent holds no spawner is simply destroyed.
  if (auto* spawner = parent ? parent->gameObject().GetComponent<MiniEnemySpawner>() : nullptr) {
    auto& alive = spawner->MiniEnemys_();
    alive.erase(std::remove(alive.begin(), alive.end(), &gameObject()), alive.end());
  }
  Destroy(gameObject());
}

}  // namespace spindrop
