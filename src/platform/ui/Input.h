#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/common/Vec2.h"

namespace spindrop {

enum class KeyCode { Space, Escape, Return, F11, Left, Right, Up, Down, Tab };

// Keys by their lower-case names: "space", "escape", "return", "f11", "left",
// "right", "up", "down", "tab".
const char* KeyCodeName(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);
inline constexpr const char* kKeyCodeNames =
    "space, escape, return, tab, up, down, left, right or f11";

// Input of the current frame: what was queued since the last frame (by the
// window, the script driver or the autoplayer) becomes this frame's input.
// The pointer's press is the tap; its moves while held and its release come
// after it, for what is dragged (a scrolling list).
class InputState {
 public:
  struct Wheel {
    Vec2 at;        // canvas point under the pointer
    float notches;  // positive: the wheel turned away from the player (scroll up)
  };

  // A whole tap: pressed and released at one point.
  void QueueTap(Vec2 canvasPoint);
  void QueuePointerDown(Vec2 canvasPoint);
  void QueuePointerMove(Vec2 canvasPoint);
  void QueuePointerUp(Vec2 canvasPoint);
  void QueueWheel(Vec2 canvasPoint, float notches) { queuedWheels_.push_back({canvasPoint, notches}); }
  void QueueKeyDown(KeyCode key) { queuedKeys_.push_back(key); }
  void SetKeyHeld(KeyCode key, bool held);
  // Start of a frame: the queued input becomes the frame's.
  void BeginFrame();

  const std::vector<Vec2>& taps() const { return taps_; }
  const std::vector<Wheel>& wheels() const { return wheels_; }
  // How far the held pointer moved this frame, in canvas units.
  Vec2 pointerDelta() const { return pointerDelta_; }
  bool pointerHeld() const { return pointerHeld_; }
  // Whether the pointer is down as the input queued so far leaves it.
  bool pointerDownQueued() const { return queuedHeld_; }
  // The pointer went up this frame (a whole tap counts).
  bool pointerReleased() const { return pointerReleased_; }
  // Asked many times a frame, of a list that is mostly empty.
  bool GetKeyDown(KeyCode key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
  }
  bool GetKey(KeyCode key) const;

 private:
  std::vector<Vec2> queuedTaps_, taps_;
  std::vector<Wheel> queuedWheels_, wheels_;
  Vec2 queuedPointer_, queuedDelta_, pointerDelta_;
  bool queuedHeld_ = false, queuedRelease_ = false, pointerHeld_ = false, pointerReleased_ = false;
  std::vector<KeyCode> queuedKeys_, keysDown_, keysHeld_;
};

struct Input {
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static const std::vector<Vec2>& taps();
  static const std::vector<InputState::Wheel>& wheels();
  static Vec2 pointerDelta();
  static bool pointerHeld();
  static bool pointerReleased();
};

}  // namespace spindrop
