#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Oscillators.h"

namespace spindrop::sound {

// A state-variable filter in its topology-preserving form: low, band and high
// pass from one state, and stable while the cutoff moves, which sweeps need.
class Filter {
 public:
  struct Out {
    float low;
    float band;  // peaks at 1 at the cutoff
    float high;
  };

  Filter(float cutoffHz, float resonance) { Set(cutoffHz, resonance); }

  // Resonance is Q: 0.5 is soft, 0.707 flat, above 2 it rings.
  void Set(float cutoffHz, float resonance) {
    const float cutoff = std::clamp(cutoffHz, 20.0f, 0.45f * kSampleRate);
    const float g = std::tan(kPi * cutoff / kSampleRate);
    k_ = 1.0f / std::max(resonance, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  Out Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, k_ * v1, x - k_ * v1 - v2};
  }

  float Low(float x) { return Process(x).low; }
  float Band(float x) { return Process(x).band; }
  float High(float x) { return Process(x).high; }

 private:
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace spindrop::sound
