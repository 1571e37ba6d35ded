#pragma once

#include <algorithm>
#include <cmath>

namespace spindrop::sound {

// Attack, decay to the sustain level while the note is held, then release;
// times in seconds. The release is curved so tails fade out without a step.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;

  float Held(float t) const {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.0f - (1.0f - sustain) * (t - attack) / decay;
    return sustain;
  }

  // The level t seconds into a note held for `gate` seconds.
  float At(float t, float gate) const {
    if (t < gate) return Held(t);
    const float left = std::max(0.0f, 1.0f - (t - gate) / release);
    return Held(gate) * left * left;
  }

  float Length(float gate) const { return gate + release; }
};

inline float Decay(float t, float seconds) { return std::exp(-t / seconds); }

}  // namespace spindrop::sound
