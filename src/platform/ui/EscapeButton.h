#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Escape presses the Button on the same object while that button shows and
// can be pressed: the way back of a screen.
class EscapeButton : public ComponentOf<EscapeButton> {
 public:
  void Update() override;
};

}  // namespace spindrop
