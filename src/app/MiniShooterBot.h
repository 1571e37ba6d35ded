#pragma once

namespace spindrop {

class MiniShooterControls;

// Plays the mini shooter as a person would: presses space when the waiting
// weapon, sent after the bot's reaction time, meets the first target's body
// clear of its obstacles, one weapon in the air at a time.
class MiniShooterBot {
 public:
  void BeforeFrame(const MiniShooterControls& controls);

 private:
  // Frames until the press it has decided on; 0 while it watches.
  int pressIn_ = 0;
};

}  // namespace spindrop
