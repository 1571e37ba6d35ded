#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Image;
class KeyboardFocus;

// A ring around the control that has the keyboard focus, so a player on the
// keyboard sees what Return will press. Its object sits last under the
// canvas, so it draws over everything.
class FocusHighlight : public ComponentOf<FocusHighlight> {
 public:
  Ref<KeyboardFocus> focus;
  // How far the ring stands out round the control, in canvas units.
  float margin = 14.0f;

  void Awake() override;
  void Update() override;

 private:
  Ref<Image> ring_;
};

}  // namespace spindrop
