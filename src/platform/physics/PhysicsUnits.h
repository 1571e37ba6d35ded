#pragma once

#include <box2d/b2_math.h>

#include "platform/common/Vec2.h"

namespace spindrop {

// Box2D is tuned for metres; the game measures in canvas units. 100 units make
// a metre, so that the game's speeds stay inside Box2D's limit per step.
inline constexpr float kUnitsPerMetre = 100.0f;
inline constexpr float kDegreesPerRadian = 180.0f / b2_pi;

inline b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
inline Vec2 ToUnits(b2Vec2 metres) {
  return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}
inline float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }
inline float ToDegrees(float radians) { return radians * kDegreesPerRadian; }

}  // namespace spindrop
