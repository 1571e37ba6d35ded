#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class MiniEnemySpawner;
class MiniShooterScore;

// A mini shooter weapon: lines up under the first target and is removed by
// what it collides with, which the score hears of when the scene keeps one.
class MiniWeapon : public ComponentOf<MiniWeapon> {
 public:
  float MoveReactionTime_() const { return moveReactionTime_; }
  void SetMoveReactionTime_(float seconds) { moveReactionTime_ = seconds; }
  float targetXPosition() const { return targetXPosition_; }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void DeclareOperations(OperationList& ops) const override;

  void Move();
  Routine MoveAnimation();
  void Attack() {}

 private:
  Transform* transform_ = nullptr;
  Ref<MiniEnemySpawner> miniEnemySpawner_;
  Ref<MiniShooterScore> score_;
  float targetXPosition_ = 0.0f;
  float moveReactionTime_ = 0.15f;
};

}  // namespace spindrop
