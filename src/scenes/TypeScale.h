#pragma once

#include <cmath>

// The sizes every label in the game is drawn at, in canvas units, smallest first.
// Each step is about a quarter larger than the one before, so a screen reads in a
// few clear levels instead of many near-equal ones.
namespace spindrop::type_scale {

inline constexpr float kCaption = 40.0f;   // a dimmed name under or beside a control
inline constexpr float kSmall = 50.0f;     // secondary lines, hints, counters
inline constexpr float kBody = 64.0f;      // button labels and running text
inline constexpr float kHeading = 80.0f;   // a section's name, a value that matters
inline constexpr float kTitle = 96.0f;     // a panel's title
inline constexpr float kDisplay = 128.0f;  // the score, a big number on a badge
inline constexpr float kHero = 160.0f;     // the game's name, as wide as a screen takes

// A label's box this many times its size high holds one line and not two.
inline constexpr float kOneLineBox = 1.6f;

inline constexpr float kSteps[] = {kCaption, kSmall, kBody, kHeading, kTitle, kDisplay, kHero};

// The step nearest to `size` (the smaller one of two as near): for labels
// sized by what holds them, such as a button's caption by its height.
inline float Nearest(float size) {
  float best = kSteps[0];
  for (float step : kSteps)
    if (std::abs(step - size) < std::abs(best - size)) best = step;
  return best;
}

}  // namespace spindrop::type_scale
