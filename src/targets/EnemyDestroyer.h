#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace spindrop {

class BoxCollider2D;
class EnemySpawner;
class GameControl;

// A trigger zone for targets. As the bottom line it loses the game; as the
// sweep zone (isDestoyer) it clears the field after a continue and restarts
// spawning once.
class EnemyDestroyer : public ComponentOf<EnemyDestroyer> {
 public:
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Routine WaitToDisable();

  Ref<GameControl> gameControl_;
  Ref<EnemySpawner> enemySpawner_;
  Ref<BoxCollider2D> boxCollider_;
  bool isDestoyer = false;
};

}  // namespace spindrop
