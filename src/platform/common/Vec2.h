#pragma once

#include <cmath>

#include "platform/common/Angles.h"
namespace spindrop {

// A point or direction in canvas units (the 1080 x 1920 canvas, origin at its
// centre, y up).
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }

  // A turn counter-clockwise by an angle in degrees, as its cosine and sine:
  // worked out once, it turns any number of points.
  struct Turn {
    float c = 1.0f;
    float s = 0.0f;
    static Turn Of(float degrees) {
      const float r = degrees * kPi / 180.0f;
      return {std::cos(r), std::sin(r)};
    }
  };

  // Rotates counter-clockwise by the given angle in degrees.
  Vec2 Rotated(float degrees) const { return Rotated(Turn::Of(degrees)); }
  Vec2 Rotated(Turn turn) const { return {x * turn.c - y * turn.s, x * turn.s + y * turn.c}; }
};

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  // The colour a share `t` of the way from this one to `to`, alpha too.
  constexpr Color MixedWith(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
};

}  // namespace spindrop
