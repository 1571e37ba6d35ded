#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/Vec2.h"
#include "platform/art/Painter.h"

namespace spindrop::art {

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

// The recipe for a picture name; none for a name nothing paints.
std::optional<Recipe> FindRecipe(std::string_view name);
// What stands in for a picture nothing paints.
Recipe PlaceholderRecipe();

}  // namespace spindrop::art
