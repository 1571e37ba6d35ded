#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// The band: each call renders one dry mono note. Pitched voices take the note's
// frequency and how long it is held; the result also holds its release tail.

// Weight runs from a soft thump (0) to a heavy boom (1).
Mono Kick(float weight);
Mono Snare(std::uint32_t seed);
// Closed around 0.05 s, open around 0.3 s.
Mono HiHat(float seconds, std::uint32_t seed);
Mono Shaker(std::uint32_t seed);
Mono Crash(std::uint32_t seed);
Mono Tom(float hz);

// Brightness from 0 (round) to 1 (snappy).
Mono Bass(float hz, float seconds, float brightness);
Mono Pluck(float hz, float seconds, float brightness);
// Two slightly detuned saws behind a slow filter; detune gives the width.
Mono PadVoice(float hz, float seconds, float detuneCents, std::uint32_t seed);
// Vibrato depth in cents, coming in after the attack.
Mono Lead(float hz, float seconds, float vibratoCents);
// The filter opens with loudness, as a brass section does; swell is the attack time.
Mono Brass(float hz, float seconds, float swell);
// A bright bell of a few sine partials, rung out to silence over `seconds`.
Mono Chime(float hz, float seconds);

// A struck body: resonant modes rung by a short filtered noise burst. Woods
// have few, quickly damped, harmonic-ish modes; metals many inharmonic ones.
struct Mode {
  float hz;
  float decay;  // seconds to fall by 1/e
  float gain;
};
struct Strike {
  float seconds;  // length of the noise burst
  float hz;       // its band centre
  float gain;
  std::uint32_t seed;
};
Mono Struck(const std::vector<Mode>& modes, const Strike& strike, float length);

}  // namespace spindrop::sound
