/*
 * Spawns a weapon at the start and another after each Attack, so the active weapon is the newest
 * one, still unthrown.
 */
#include "minishooter/WeaponController.h"

#include "minishooter/MiniWeapon.h"

namespace spindrop {

void WeaponController::Start() { WeaponSpawn(); }

void WeaponController::DeclareOperations(OperationList& ops) const {
  ops.Add("Attack", &WeaponController::Attack);
}

void WeaponController::WeaponSpawn() {
  GameObject& weapon = Instantiate(*weaponPrefab_, &weaponSpawner_->transform());
  activeWeapon_ = &weapon;
  weapon.GetComponent<MiniWeapon>()->SetMoveReactionTime_(moveReactionTime_);
}

void WeaponController::Attack() {
  // Must precede WeaponSpawn, which points activeWeapon_ at the replacement.
  if (activeWeapon_) activeWeapon_->GetComponent<MiniWeapon>()->Attack();
  WeaponSpawn();
}

}  // namespace spindrop
