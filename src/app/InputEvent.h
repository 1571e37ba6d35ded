#pragma once

#include "platform/common/Vec2.h"
#include "platform/ui/Input.h"

namespace spindrop {

// One piece of a person's input as the game takes it from the window, already
// in the game's terms: pointer points on the canvas, the game's keys. A
// recording keeps these, and a replay feeds them back in the same order.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyPress,
    KeyHeld,
    KeyReleased,
    FocusGained,
    FocusLost,
    CloseRequest,
    Resize,
  };

  Kind kind = Kind::PointerDown;
  Vec2 at;               // pointer and wheel events
  float notches = 0.0f;  // wheel
  KeyCode key = KeyCode::Space;
  int width = 0, height = 0;  // resize: the window's new size in pixels
};

}  // namespace spindrop
