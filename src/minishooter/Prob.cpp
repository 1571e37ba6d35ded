/*
 * Turns a target's body on every physics step and reveals a random number of its hidden obstacles.
 * The speed is copied in Start because miniEnemy may flip its sign in Awake; the miniEnemy
 * reference must be set by then.
 */
#include "minishooter/Prob.h"

#include "minishooter/miniEnemy.h"
#include "platform/common/Random.h"

namespace spindrop {

void Prob::Awake() { transform_ = &transform(); }

void Prob::Start() {
  rotateSpeed_ = miniEnemy_->RotateSpeed_();
  GenerateObstacles();
}

void Prob::FixedUpdate() { Rotate(); }

void Prob::GenerateObstacles() {
  if (!miniEnemy_->RandomObstacles_()) return;
  // The upper bound is exclusive, hence the + 1: limits 1 and 3 give 1, 2 or 3.
  const int count = Random::Range(miniEnemy_->MinObstacles_(), miniEnemy_->MaxObstacles_() + 1);
  const int slots = static_cast<int>(obstacles_.size());
  // The scene refuses templates with too few hidden slots, so this ends.
  for (int shown = 0; shown < count;) {
    GameObject& slot = *obstacles_[Random::Range(0, slots)];
    // A slot already showing is drawn again without being counted.
    if (slot.activeSelf()) continue;
    slot.SetActive(true);
    ++shown;
  }
}

void Prob::Rotate() { transform_->SetLocalRotation(transform_->localRotation() + rotateSpeed_); }

}  // namespace spindrop
