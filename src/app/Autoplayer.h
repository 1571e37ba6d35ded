#pragma once

#include "app/MiniShooterBot.h"
#include "app/ThrowPlanner.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameControl;
class MiniShooterControls;
class WeaponManager;

// Plays the open scene through the same inputs a person has: it queues taps,
// key presses and button presses before each frame.
class Autoplayer {
 public:
  void BeforeFrame();

 private:
  // Finds the open scene's controller once per loaded scene: the references
  // read null when the scene goes (a restart reloads it).
  void FindControllers();
  // The main scene: menus and panels by their controls, throws by taps.
  void PlayMainScene(GameControl& control);

  Ref<MiniShooterControls> miniShooterControls_;
  Ref<GameControl> control_;
  Ref<WeaponManager> launcher_;
  int framesInScene_ = 0;
  ThrowPlanner planner_;
  MiniShooterBot miniShooter_;
};

}  // namespace spindrop
