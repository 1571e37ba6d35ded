/*
 * Clears the image on waking; each flash drops the fade under way, jumps to the peak and fades out
 * in real time.
 */
#include "ui/ScreenFlash.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"

namespace spindrop {

void ScreenFlash::Awake() {
  image_ = GetComponent<Image>();
  if (image_) image_->SetAlpha(0.0f);
}

void ScreenFlash::Flash() {
  if (!image_) return;
  Tweens::Kill(gameObject());
  image_->SetAlpha(peakAlpha);
  Tweens::Fade(*image_, 0.0f, fadeSeconds).SetUpdate(true);
}

}  // namespace spindrop
