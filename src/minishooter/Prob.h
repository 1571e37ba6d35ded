#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class miniEnemy;

// The body of a mini shooter target: turns on its own and carries obstacles.
class Prob : public ComponentOf<Prob> {
 public:
  std::vector<Ref<GameObject>> obstacles_;

  miniEnemy* MiniEnemy_() const { return miniEnemy_.get(); }
  void SetMiniEnemy_(miniEnemy* target) { miniEnemy_ = target; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void GenerateObstacles();
  void Rotate();

 private:
  Transform* transform_ = nullptr;
  Ref<miniEnemy> miniEnemy_;
  float rotateSpeed_ = 0.0f;
};

}  // namespace spindrop
