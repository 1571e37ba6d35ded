#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class EnemySpawner;
class GameControl;

// The launcher below the targets: keeps one weapon ready, throws it on a tap
// (or the space key) once the aimed target has come down to the attack line,
// makes the next one respawnTime after each throw, and slides under the
// target the spawner aims it at.
class WeaponManager : public ComponentOf<WeaponManager> {
 public:
  Ref<GameObject> _weaponInScene;
  Ref<EnemySpawner> enemySpawner_;
  Ref<GameControl> gameControl_;
  Ref<GameObject> target_;
  Ref<GameObject> weaponPrefabs;
  std::string weaponDefaultSprite;
  std::vector<std::string> weaponSprite;
  std::string selectedWeaponSprite;
  float attackTime = 0.0f;
  float speed = 1.0f;  // edited within 1 to 20
  bool isWeaponFly = false;
  bool isMoveEnd = false;
  float respawnTime = 0.0f;
  float weaponMoveTime_ = 0.0f;

  void Awake() override;
  void Update() override;

  void SetSelectedWeapon();
  void AttackButton();
  void Attack();
  Routine WeaponRespawn();
  // Aims at the unit (its root, which carries MovingEnemy) and slides under it.
  Routine MoveAnimation(GameObject* target);
  void WeaponLeave();
  void DestroyAll();

  void DeclareOperations(OperationList& ops) const override;

 private:
  bool IsAimedTargetAvailable() const;
};

}  // namespace spindrop
