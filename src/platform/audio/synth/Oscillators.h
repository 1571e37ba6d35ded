#pragma once

#include <cmath>

#include "platform/common/Angles.h"
namespace spindrop::sound {

inline constexpr int kSampleRate = 44100;

// Equal temperament on MIDI note numbers: A4 (69) is 440 Hz.
inline float NoteHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

inline float Cents(float cents) { return std::exp2(cents / 1200.0f); }

// Oscillators read a phase in [0, 1) and the phase step per sample (frequency /
// sample rate). The saw and the pulse round off their jumps (polyBLEP), so high
// notes do not fold back into hiss.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

inline float Advance(float phase, float step) {
  phase += step;
  return phase >= 1.0f ? phase - std::floor(phase) : phase;
}

// A parabola with one correction step: within 0.1% of a sine (harmonics near
// -60 dB, inaudible under a mix) at a fraction of std::sin's cost.
inline float Sine(float phase) {
  const float u = phase < 0.5f ? 2.0f * phase : 2.0f * phase - 2.0f;  // the turn as -1..1
  const float y = 4.0f * u * (1.0f - std::fabs(u));
  return 0.225f * (y * std::fabs(y) - y) + y;
}

inline float Saw(float phase, float step) { return 2.0f * phase - 1.0f - PolyBlep(phase, step); }

inline float Pulse(float phase, float step, float width) {
  float fall = phase + 1.0f - width;
  if (fall >= 1.0f) fall -= 1.0f;
  return (phase < width ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(fall, step);
}

}  // namespace spindrop::sound
