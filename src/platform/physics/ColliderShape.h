#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/common/Vec2.h"

namespace spindrop {

class Collider2D;

// The Box2D shape of one collider: its fields as last read from the component
// and the shape built from them at a scale, in metres.
class ColliderShape {
 public:
  enum class Kind { Box, Circle, Polygon };
  enum class Result { Built, Degenerate, Invalid };

  // Null for a collider type the world cannot build.
  static std::optional<Kind> KindOf(const Collider2D& collider);
  explicit ColliderShape(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

  // Copies the component's shape fields; true when they differ from the last read.
  bool Read(const Collider2D& collider);
  // Builds the shape at the object's scale, placed into its host's frame by
  // `frame` (collider frame to host frame, metres). Degenerate: too small for
  // Box2D (a scale near 0); Invalid: fields that make no shape (see problem()).
  Result Build(float scale, const b2Transform& frame);

  const b2Shape& shape() const;
  const std::string& problem() const { return problem_; }

 private:
  Result BuildBox(float scale, const b2Transform& frame);
  Result BuildCircle(float scale, const b2Transform& frame);
  Result BuildPolygon(float scale, const b2Transform& frame);
  Result Fail(std::string problem);

  Kind kind_;
  Vec2 offset_;
  Vec2 size_;
  float radius_ = 0.0f;
  std::vector<Vec2> points_;
  b2CircleShape circle_;
  b2PolygonShape polygon_;
  std::string problem_;
};

}  // namespace spindrop
