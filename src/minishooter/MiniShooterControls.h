#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/PauseShortcuts.h"

namespace spindrop {

class MiniEnemySpawner;
class MiniShooterEffects;
class WeaponController;

// The player's side of the mini shooter: keeps the spawner's first target on
// the oldest one alive and the waiting weapon lined up under it, and a tap or
// space sends that weapon straight up at a steady speed on the frame it
// comes. Escape and a lost window focus pause the field (its time stands
// still under the pause panel); leaving goes back to the game's menu, or ends
// the program when the field was opened on its own.
class MiniShooterControls : public ComponentOf<MiniShooterControls, PauseShortcuts> {
 public:
  Ref<MiniEnemySpawner> spawner;
  Ref<WeaponController> weapons;
  Ref<MiniShooterEffects> effects;
  Ref<GameObject> pausePanel;
  float weaponSpeed = 2400.0f;  // canvas units per second
  bool leavingEndsProgram = false;

  // Weapons sent up that have not yet met anything or left the field.
  int WeaponsInFlight() const { return weaponsInFlight_; }
  bool InPlay() const override { return !paused_; }

  void Update() override;
  void OnDestroy() override;
  void DeclareOperations(OperationList& ops) const override;

  void Fire();
  void Leave();
  void PauseGame();
  void UnPauseGame();

 protected:
  bool PausePanelClosable() const override { return paused_; }
  void Pause() override { PauseGame(); }
  void Resume() override { UnPauseGame(); }

 private:
  void KeepWeaponLinedUp();
  Routine WatchWeapon(Ref<GameObject> weapon);

  bool paused_ = false;
  int weaponsInFlight_ = 0;
  Ref<GameObject> linedUpWeapon_;
  float linedUpX_ = 0.0f;
};

}  // namespace spindrop
