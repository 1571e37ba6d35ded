#pragma once

// The sizes every label in the game is drawn at, in canvas units, smallest first.
// Each step is about a quarter larger than the one before, so a screen reads in a
// few clear levels instead of many near-equal ones.
namespace spindrop::type_scale {

inline constexpr float kCaption = 40.0f;  // a dimmed name under or beside a control
inline constexpr float kSmall = 50.0f;    // secondary lines, hints, counters
inline constexpr float kBody = 64.0f;     // button labels and running text
inline constexpr float kHeading = 80.0f;  // a section's name, a value that matters
inline constexpr float kTitle = 96.0f;    // a panel's title
inline constexpr float kDisplay = 140.0f; // the score, a big number on a badge
inline constexpr float kHero = 200.0f;    // the one word a screen is about

}  // namespace spindrop::type_scale
