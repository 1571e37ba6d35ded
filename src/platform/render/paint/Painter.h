#pragma once

#include <algorithm>
#include <cmath>

#include "platform/common/Vec2.h"
#include "platform/render/paint/Bitmap.h"

namespace spindrop::art {

// Paints a bitmap in the painter's own units: the picture's centre is the
// origin, y points up, and the bitmap is `unitsWide` across. A layer is a
// function from a point to a premultiplied colour, laid over the pixels so far.
class Painter {
 public:
  Painter(Bitmap& bitmap, float unitsWide)
      : bitmap_(&bitmap),
        pixel_(unitsWide / static_cast<float>(bitmap.width())),
        half_{unitsWide * 0.5f, pixel_ * static_cast<float>(bitmap.height()) * 0.5f} {}

  // Keeps every later layer within the box from `low` to `high` (units):
  // what lies outside is not wanted, so it is not worth painting.
  void Clip(Vec2 low, Vec2 high) {
    clipLow_ = low;
    clipHigh_ = high;
  }

  // One pixel's size in units, the width of an anti-aliased edge.
  float pixel() const { return pixel_; }
  // Half the picture's size in units.
  Vec2 half() const { return half_; }

  template <class Shader>
  void Layer(Shader shader) {
    Layer(-half_, half_, shader);
  }

  // Only the pixels within the box from `low` to `high` (units) are visited.
  template <class Shader>
  void Layer(Vec2 low, Vec2 high, Shader shader) {
    low = {std::max(low.x, clipLow_.x), std::max(low.y, clipLow_.y)};
    high = {std::min(high.x, clipHigh_.x), std::min(high.y, clipHigh_.y)};
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x + half_.x) / pixel_)));
    const int x1 =
        std::min(bitmap_->width(), static_cast<int>(std::ceil((high.x + half_.x) / pixel_)));
    const int y0 = std::max(0, static_cast<int>(std::floor((half_.y - high.y) / pixel_)));
    const int y1 =
        std::min(bitmap_->height(), static_cast<int>(std::ceil((half_.y - low.y) / pixel_)));
    for (int y = y0; y < y1; ++y) {
      const float py = half_.y - (static_cast<float>(y) + 0.5f) * pixel_;
      for (int x = x0; x < x1; ++x) {
        const Rgba colour = shader(Vec2{(static_cast<float>(x) + 0.5f) * pixel_ - half_.x, py});
        if (colour.a > 0.0f) {
          Rgba& target = bitmap_->at(x, y);
          target = colour.Over(target);
        }
      }
    }
  }

  // Replaces every pixel by `filter(pixel)`.
  template <class Filter>
  void Map(Filter filter) {
    for (int y = 0; y < bitmap_->height(); ++y)
      for (int x = 0; x < bitmap_->width(); ++x) bitmap_->at(x, y) = filter(bitmap_->at(x, y));
  }

 private:
  Bitmap* bitmap_;
  float pixel_;
  Vec2 half_;
  Vec2 clipLow_ = -half_;
  Vec2 clipHigh_ = half_;
};

}  // namespace spindrop::art
