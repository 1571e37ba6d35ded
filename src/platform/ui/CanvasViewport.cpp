/*
 * Converts between output pixels and centred canvas units with one scale fixed at construction,
 * flipping y on the way.
 */
#include "platform/ui/CanvasViewport.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace spindrop {

// Sizes are raised to at least 1, which keeps the scale above zero for the division in
// PixelToCanvas.
CanvasViewport::CanvasViewport(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 1)),
      outputHeight_(std::max(outputHeight, 1)),
      scale_(std::min(static_cast<float>(outputWidth_) / Canvas::kReferenceSize.x,
                      static_cast<float>(outputHeight_) / Canvas::kReferenceSize.y)) {}

CanvasViewport::Rect CanvasViewport::canvasRect() const {
  const float width = Canvas::kReferenceSize.x * scale_;
  const float height = Canvas::kReferenceSize.y * scale_;
  // At 1920 x 1080 the scale is 0.5625, so the canvas is 607.5 wide and starts at x = 656.25, y =
  // 0.
  return {(static_cast<float>(outputWidth_) - width) * 0.5f,
          (static_cast<float>(outputHeight_) - height) * 0.5f, width, height};
}

Vec2 CanvasViewport::CanvasToPixel(Vec2 canvas) const {
  return {static_cast<float>(outputWidth_) * 0.5f + canvas.x * scale_,
          static_cast<float>(outputHeight_) * 0.5f - canvas.y * scale_};
}

Vec2 CanvasViewport::PixelToCanvas(Vec2 pixel) const {
  return {(pixel.x - static_cast<float>(outputWidth_) * 0.5f) / scale_,
          (static_cast<float>(outputHeight_) * 0.5f - pixel.y) / scale_};
}

}  // namespace spindrop
