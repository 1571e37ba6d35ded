#pragma once

namespace spindrop {

class MiniShooterControls;

// Plays the mini shooter as a person would: presses space when the waiting
// weapon, sent now, meets the first target's body clear of its obstacles, one
// weapon in the air at a time.
class MiniShooterBot {
 public:
  void BeforeFrame(const MiniShooterControls& controls);
};

}  // namespace spindrop
