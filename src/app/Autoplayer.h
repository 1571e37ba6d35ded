#pragma once

namespace spindrop {

// Plays the open scene through the same inputs a person has: it queues taps
// and button presses before each frame.
class Autoplayer {
 public:
  void BeforeFrame();
};

}  // namespace spindrop
