/*
 * Tests a point by undoing the object's position, rotation and scale.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace spindrop {

bool Image::Contains(Vec2 canvasPoint) const {
  const Transform& placement = transform();
  const float scale = placement.lossyScale();
  // Nothing is drawn at zero scale, and the division needs another value.
  if (scale == 0.0f) return false;
  const Vec2 local = (canvasPoint - placement.position()).Rotated(-placement.rotation()) / scale;
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace spindrop
