#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class MiniEnemySpawner;
class WeaponController;

// The player's side of the mini shooter: keeps the spawner's first target on
// the oldest one alive, and a tap or space lines the waiting weapon up under
// it and sends it straight up at a steady speed. Escape leaves the field.
class MiniShooterControls : public ComponentOf<MiniShooterControls> {
 public:
  Ref<MiniEnemySpawner> spawner;
  Ref<WeaponController> weapons;
  float weaponSpeed = 2400.0f;  // canvas units per second

  // A weapon is lining up; taps wait for it.
  bool IsFiring() const { return firing_; }
  // Weapons sent up that have not yet met anything or left the field.
  int WeaponsInFlight() const { return weaponsInFlight_; }

  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  void Fire();
  void Leave();

 private:
  Routine LaunchWeapon(Ref<GameObject> weapon);

  bool firing_ = false;
  int weaponsInFlight_ = 0;
};

}  // namespace spindrop
