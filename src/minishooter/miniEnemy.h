/*
 * Holds a target's motion and obstacle settings. The target's own FixedUpdate reads the speeds on
 * each step, while Prob reads the turning speed and obstacle limits once in its Start, so later
 * changes to those do not reach the body.
 */
#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// One mini shooter target: sinks steadily and turns every physics step.
class miniEnemy : public ComponentOf<miniEnemy> {
 public:
  float MoveSpeed_() const { return moveSpeed_; }
  void SetMoveSpeed_(float v) { moveSpeed_ = v; }
  float RotateSpeed_() const { return rotateSpeed_; }
  void SetRotateSpeed_(float v) { rotateSpeed_ = v; }
  int UseReverseRotate_() const { return useReverseRotate_; }
  void SetUseReverseRotate_(int v) { useReverseRotate_ = v; }
  bool RandomObstacles_() const { return randomObstacles_; }
  void SetRandomObstacles_(bool v) { randomObstacles_ = v; }
  int MinObstacles_() const { return minObstacles_; }
  void SetMinObstacles_(int v) { minObstacles_ = v; }
  int MaxObstacles_() const { return maxObstacles_; }
  void SetMaxObstacles_(int v) { maxObstacles_ = v; }

  void Awake() override;
  void FixedUpdate() override;
  void DeclareOperations(OperationList& ops) const override;

  void ReverseRotate();
  void DestroyMiniEnemy();

 private:
  Transform* transform_ = nullptr;
  // Units per second; a positive value moves the target down.
  float moveSpeed_ = 100.0f;
  // Added on each physics step; the sign gives the direction.
  float rotateSpeed_ = 2.0f;
  // The last draw: 0 when the direction was flipped. Setting it turns nothing by itself.
  int useReverseRotate_ = 1;
  bool randomObstacles_ = true;
  // Both limits are inclusive, and the body needs at least that many hidden slots.
  int minObstacles_ = 1;
  int maxObstacles_ = 3;
};

}  // namespace spindrop
