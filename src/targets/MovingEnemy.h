#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace spindrop {

class EnemySpawner;
class GameControl;
class Transform;

// Root of a target unit: sinks the unit while play goes on and carries out
// every removal of it, counted or not.
class MovingEnemy : public ComponentOf<MovingEnemy> {
 public:
  void Awake() override;
  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  // Removes the unit; a unit broken by the player is counted.
  void EnemyDestroy(bool isPlayer);
  Routine DestroyAll();

  GameObject* DestroyedEnemy_() const { return destroyedEnemy_.get(); }
  void SetDestroyedEnemy_(GameObject* value) { destroyedEnemy_ = value; }
  EnemySpawner* EnemySpawner_() const;
  void SetEnemySpawner_(EnemySpawner* value);
  float MoveXSpeed_() const { return moveXSpeed_; }
  void SetMoveXSpeed_(float value) { moveXSpeed_ = value; }
  GameObject* MainEnemy_() const { return mainEnemy_.get(); }
  void SetMainEnemy_(GameObject* value) { mainEnemy_ = value; }

  Transform* transform_ = nullptr;
  Ref<GameControl> gameControl_;
  // World units per second, edited within 0 to 5; the unit moves down, not sideways.
  float moveXSpeed_ = 0.0f;
  bool isDestroyed_ = false;
  Ref<GameObject> mainEnemy_;
  Ref<GameObject> destroyedEnemy_;
  Ref<EnemySpawner> enemySpawner_;
  Ref<GameObject> healthObject_;
};

}  // namespace spindrop
