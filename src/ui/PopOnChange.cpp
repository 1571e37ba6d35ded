/*
 * Compares the label with the text last seen and, on a difference, grows it to popScale and then
 * back to 1. The text found at start does not pop.
 */
#include "ui/PopOnChange.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"

namespace spindrop {

void PopOnChange::Start() {
  label_ = GetComponent<Text>();
  if (label_) shown_ = label_->text;
}

void PopOnChange::Update() {
  if (!label_ || label_->text == shown_) return;
  shown_ = label_->text;
  Tweens::Kill(gameObject());
  // A change during a pop starts again from normal size, not from a half-grown one.
  transform().SetLocalScale(1.0f);
  GameObject* self = &gameObject();
  const float back = downSeconds;
  Tweens::Scale(*self, popScale, upSeconds).OnComplete([self, back] {
    Tweens::Scale(*self, 1.0f, back);
  });
}

}  // namespace spindrop
