/*
 * Lays the ring over the focused button's image each frame, following its position, rotation and
 * scaled size, and hides the ring when there is no such image.
 */
#include "ui/FocusHighlight.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"

namespace spindrop {

void FocusHighlight::Awake() { ring_ = GetComponent<Image>(); }

void FocusHighlight::Update() {
  Button* focused = focus ? focus->focused() : nullptr;
  const Image* control = focused ? focused->GetComponent<Image>() : nullptr;
  if (!ring_) return;
  ring_->SetEnabled(control != nullptr);
  if (!control) return;
  const Transform& placement = control->transform();
  transform().SetPosition(placement.position());
  transform().SetRotation(placement.rotation());
  const float scale = placement.lossyScale();
  // The margin is added after scaling, once for each side: a width of 100 at scale 0.5 gives 50 +
  // 28 = 78.
  ring_->size = control->size * scale + Vec2{2.0f * margin, 2.0f * margin};
}

}  // namespace spindrop
