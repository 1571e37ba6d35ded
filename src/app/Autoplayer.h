#pragma once

#include "app/MiniShooterBot.h"
#include "app/ThrowPlanner.h"
#include "platform/Ref.h"

namespace spindrop {

class GameControl;

// Plays the open scene through the same inputs a person has: it queues taps,
// key presses and button presses before each frame.
class Autoplayer {
 public:
  void BeforeFrame();

 private:
  // The main scene: menus and panels by their controls, throws by taps.
  void PlayMainScene(GameControl& control);

  Ref<GameControl> control_;
  int framesInScene_ = 0;
  ThrowPlanner planner_;
  MiniShooterBot miniShooter_;
};

}  // namespace spindrop
