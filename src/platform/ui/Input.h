#pragma once

#include <vector>

#include "platform/common/Vec2.h"

namespace spindrop {

enum class KeyCode { Space, Escape, Return, F11, Left, Right, Up, Down, Tab };

// Input of the current frame: what was queued since the last frame (by the
// window, the script driver or the autoplayer) becomes this frame's input.
class InputState {
 public:
  void QueueTap(Vec2 canvasPoint) { queuedTaps_.push_back(canvasPoint); }
  void QueueKeyDown(KeyCode key) { queuedKeys_.push_back(key); }
  void SetKeyHeld(KeyCode key, bool held);
  // Start of a frame: the queued input becomes the frame's.
  void BeginFrame();

  const std::vector<Vec2>& taps() const { return taps_; }
  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;

 private:
  std::vector<Vec2> queuedTaps_, taps_;
  std::vector<KeyCode> queuedKeys_, keysDown_, keysHeld_;
};

struct Input {
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static const std::vector<Vec2>& taps();
};

}  // namespace spindrop
