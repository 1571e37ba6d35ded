#pragma once

#include "platform/common/Vec2.h"

namespace spindrop {

// Where the 1080 x 1920 canvas lies in an output of some pixel size: scaled
// uniformly to fit and centred, with bars on the two sides it does not fill.
// Pixels count from the output's top left, y down; canvas units from the
// canvas centre, y up.
class CanvasViewport {
 public:
  struct Rect {
    float x, y, width, height;
  };

  CanvasViewport(int outputWidth, int outputHeight);

  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  // Output pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas's area in output pixels; the rest of the output is bars.
  Rect canvasRect() const;

  Vec2 CanvasToPixel(Vec2 canvas) const;
  Vec2 PixelToCanvas(Vec2 pixel) const;

 private:
  int outputWidth_;
  int outputHeight_;
  float scale_;
};

}  // namespace spindrop
