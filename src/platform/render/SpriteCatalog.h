#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/common/Vec2.h"
#include "platform/render/paint/Painter.h"

namespace spindrop {

namespace art {

// How to paint one named picture.
struct Recipe {
  enum class Fit {
    // Painted in its own units and stretched over the image; kept at a few
    // sizes so that it is never drawn far larger or smaller than painted.
    Scaled,
    // Painted at exactly the image's size, in canvas units: rounded corners
    // and borders keep their thickness whatever the image's shape.
    Exact,
  };
  Fit fit = Fit::Scaled;
  Vec2 units{2.0f, 2.0f};  // Scaled only: the picture's own size, hence its shape
  // Nothing sharp in it (a backdrop): painted at half the size and stretched
  // smoothly, a quarter of the work for the largest pictures.
  bool soft = false;
  std::function<void(Painter&)> paint;
};

}  // namespace art

// The pictures a program draws, by name: the recipe for a name, none for a
// name it does not paint. The program hands its catalogue to the renderer.
using SpriteCatalog = std::function<std::optional<art::Recipe>(std::string_view name)>;

}  // namespace spindrop
