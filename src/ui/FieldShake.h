#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// A short jolt of the object it sits on (the play field) when a target
// breaks: a damped swing of its rotation, the same every time, so that it
// takes nothing from the game's random numbers and a seeded game plays the same.
class FieldShake : public ComponentOf<FieldShake> {
 public:
  void Update() override;

  // Starts the jolt again from its full swing.
  void Shake();
  bool shaking() const { return elapsed_ < seconds; }

  // The swing's angle at that time into the jolt, degrees; 0 once it is over.
  float AngleAt(float time) const;

  float seconds = 0.3f;
  float degrees = 1.6f;
  float swingsPerSecond = 18.0f;

 private:
  float elapsed_ = 1e9f;
};

}  // namespace spindrop
