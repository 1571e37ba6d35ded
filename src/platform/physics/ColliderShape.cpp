/*
 * Turns a collider's fields, in canvas units, into a Box2D shape in metres. Read copies the fields
 * and Build works from those copies alone, so Read has to come first and a change in the component
 * shows only after the next Read. Build picks the builder for the kind fixed at construction, and
 * each builder checks before it writes: after Degenerate or Invalid, shape() still gives the
 * geometry of the last successful Build.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsUnits.h"

namespace spindrop {
namespace {

// Below these Box2D welds points together or asserts on a zero area.
constexpr float kMinLength = 0.5f * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// Twice the largest triangle between the first point and two others: zero
// when the points lie on one line, and never more than twice the hull's area.
float LargestFanArea(const b2Vec2* points, int count) {
  float largest = 0.0f;
  // The cross product is signed by winding, hence the abs. Points (0,0), (2,0) and (0,2) give 4,
  // twice the area of 2; fewer than three points give 0.
  for (int i = 1; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      largest = std::max(largest, std::abs(b2Cross(points[i] - points[0], points[j] - points[0])));
  return largest;
}

// Drops points closer than Box2D's weld distance to an earlier one.
int WeldPoints(b2Vec2* points, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    bool unique = true;
    for (int j = 0; j < kept && unique; ++j)
      unique = b2DistanceSquared(points[i], points[j]) >= kMinLength * kMinLength;
    // Kept points move to the front in place; kept never passes i, so no unread point is
    // overwritten.
    if (unique) points[kept++] = points[i];
  }
  return kept;
}

}  // namespace

std::optional<ColliderShape::Kind> ColliderShape::KindOf(const Collider2D& collider) {
  if (dynamic_cast<const BoxCollider2D*>(&collider)) return Kind::Box;
  if (dynamic_cast<const CircleCollider2D*>(&collider)) return Kind::Circle;
  if (dynamic_cast<const PolygonCollider2D*>(&collider)) return Kind::Polygon;
  return std::nullopt;
}

// The casts below are unchecked: the collider must be of the kind this shape was constructed with.
bool ColliderShape::Read(const Collider2D& collider) {
  bool changed = collider.offset() != offset_;
  offset_ = collider.offset();
  switch (kind_) {
    case Kind::Box: {
      const Vec2 size = static_cast<const BoxCollider2D&>(collider).size();
      changed |= size != size_;
      size_ = size;
      break;
    }
    case Kind::Circle: {
      const float radius = static_cast<const CircleCollider2D&>(collider).radius();
      changed |= radius != radius_;
      radius_ = radius;
      break;
    }
    case Kind::Polygon: {
      const auto& points = static_cast<const PolygonCollider2D&>(collider).points();
      if (points != points_) {
        points_ = points;
        changed = true;
      }
      break;
    }
  }
  return changed;
}

ColliderShape::Result ColliderShape::Build(float scale, const b2Transform& frame) {
  problem_.clear();
  switch (kind_) {
    case Kind::Box:
      return BuildBox(scale, frame);
    case Kind::Circle:
      return BuildCircle(scale, frame);
    case Kind::Polygon:
      return BuildPolygon(scale, frame);
  }
  return Result::Invalid;
}

const b2Shape& ColliderShape::shape() const {
  if (kind_ == Kind::Circle) return circle_;
  return polygon_;
}

ColliderShape::Result ColliderShape::BuildBox(float scale, const b2Transform& frame) {
  if (size_.x < 0.0f || size_.y < 0.0f) return Fail("a box size must not be negative");
  // The sign of the scale is dropped for the size but kept for the offset, so a negative scale
  // puts the box on the other side. Size 100 at scale -0.5 gives a half width of 0.25 m.
  const float halfWidth = size_.x * std::abs(scale) / (2.0f * kUnitsPerMetre);
  const float halfHeight = size_.y * std::abs(scale) / (2.0f * kUnitsPerMetre);
  if (halfWidth < kMinLength || halfHeight < kMinLength) return Result::Degenerate;
  polygon_.SetAsBox(halfWidth, halfHeight, b2Mul(frame, ToMetres(offset_ * scale)),
                    frame.q.GetAngle());
  return Result::Built;
}

ColliderShape::Result ColliderShape::BuildCircle(float scale, const b2Transform& frame) {
  if (radius_ < 0.0f) return Fail("a circle radius must not be negative");
  const float radius = radius_ * std::abs(scale) / kUnitsPerMetre;
  if (radius < kMinLength) return Result::Degenerate;
  circle_.m_p = b2Mul(frame, ToMetres(offset_ * scale));
  circle_.m_radius = radius;
  return Result::Built;
}

ColliderShape::Result ColliderShape::BuildPolygon(float scale, const b2Transform& frame) {
  const int count = static_cast<int>(points_.size());
  if (count < 3 || count > b2_maxPolygonVertices)
    return Fail("a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) +
                " points, it has " + std::to_string(count));
  b2Vec2 vertices[b2_maxPolygonVertices];
  for (b2Vec2& vertex : vertices) vertex.SetZero();  // b2Vec2 leaves itself unset
  for (int i = 0; i < count; ++i) vertices[i] = {points_[i].x, points_[i].y};
  // Tested on the unscaled points, so that only the points themselves are reported as an error; at
  // scale 0 good points pass here and end as Degenerate below.
  if (LargestFanArea(vertices, count) == 0.0f) return Fail("a polygon's points lie on one line");
  for (int i = 0; i < count; ++i)
    vertices[i] = b2Mul(frame, ToMetres((offset_ + points_[i]) * scale));
  const int unique = WeldPoints(vertices, count);
  // The fan area is at most twice the hull's, so passing this bound means a hull of at least
  // kMinArea.
  if (unique < 3 || LargestFanArea(vertices, unique) < 2.0f * kMinArea) return Result::Degenerate;
  // Set takes the convex hull, so the order of the points does not matter and dents are filled in.
  polygon_.Set(vertices, unique);
  return Result::Built;
}

ColliderShape::Result ColliderShape::Fail(std::string problem) {
  problem_ = std::move(problem);
  return Result::Invalid;
}

}  // namespace spindrop
