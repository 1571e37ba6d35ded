#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace spindrop {

// A colour laid over the whole field that flashes up and fades away, so that
// a failed throw cannot be missed. The image stays clear and takes no taps.
class ScreenFlash : public ComponentOf<ScreenFlash> {
 public:
  void Awake() override;
  void Flash();

  float peakAlpha = 0.5f;
  float fadeSeconds = 0.45f;

 private:
  Ref<Image> image_;
};

}  // namespace spindrop
