#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Button;

// Keyboard navigation among the controls of the scenes. Tab, Down and Right
// move the focus to the next control, Up and Left (and Shift-Tab, which the
// window reports as Up) to the previous one, wrapping round; Return presses
// the focused control, or the top-most default control while none has focus.
//
// The focus visits the controls a tap could reach: active, interactable
// Buttons with a tap-taking picture (on their object or below it) that is
// drawn, not fully transparent, centred on the canvas, and not covered at its
// centre by another tap-taking picture such as a panel's backdrop. They are taken in reading
// order: top to bottom, then left to right within a row. A tap on a control
// moves the focus to it. The focus drops when its control can no longer be
// reached (a window laid over it), and comes back to it once it can be
// reached again (the window closed), unless the focus has gone elsewhere.
class KeyboardFocus : public ComponentOf<KeyboardFocus> {
 public:
  void Update() override;

  // The focused control, for drawing a highlight; null when none has focus.
  Button* focused() const { return focused_.get(); }
  void Next();
  void Previous();
  // Presses the focused control, or the default one when none has focus.
  // Returns whether a control was pressed.
  bool Press();
  // Hands the focus to a control laid over the others, whether or not the
  // player is on the keyboard. The control it leaves (the one just tapped, if
  // a tap opened it) takes the focus back once the new one cannot be reached.
  void Focus(Button& control);

  // The controls the focus visits, in its order.
  static std::vector<Button*> Reachable();

 private:
  void Move(int step);
  void TakeTap(Button& tapped);
  void DropUnreachable();

  // Taking the focus back after a drop: the controls it dropped from, latest last.
  void ComeBack();

  Ref<Button> focused_;
  std::vector<Ref<Button>> dropped_;
};

}  // namespace spindrop
