#pragma once

#include "platform/common/Vec2.h"

namespace spindrop {

class Transform;

// The world placement of one object, taken once for the many points and
// children placed through it in a frame. Each answer has the very bits that
// Transform itself gives, without its trigonometry for every question.
class PlacementFrame {
 public:
  explicit PlacementFrame(const Transform& frame);

  // As frame.TransformPoint(local), and so as the position of a child there.
  Vec2 ToWorld(Vec2 local) const { return position_ + (local * scale_).Rotated(turn_); }
  // As frame.InverseTransformPoint(world): the local position a child's
  // SetPosition(world) takes.
  Vec2 ToLocal(Vec2 world) const {
    if (scale_ == 0.0f) return {};
    return (world - position_).Rotated(back_) / scale_;
  }
  Vec2 position() const { return position_; }
  float rotation() const { return rotation_; }
  float scale() const { return scale_; }

 private:
  Vec2 position_;
  float rotation_;
  float scale_;
  Vec2::Turn turn_;
  Vec2::Turn back_;
};

}  // namespace spindrop
