#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

// Keeps a mini shooter weapon waiting at the spawn point.
class WeaponController : public ComponentOf<WeaponController> {
 public:
  Ref<GameObject> weaponSpawner_;
  Ref<GameObject> weaponPrefab_;
  float moveReactionTime_ = 0.15f;

  GameObject* activeWeapon() const { return activeWeapon_.get(); }

  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void WeaponSpawn();
  void Attack();

 private:
  Ref<GameObject> activeWeapon_;
};

}  // namespace spindrop
