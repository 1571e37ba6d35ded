/*
 * Synthesises single notes and drum hits by giving Render a length and a callback that computes
 * one sample at a time. The callbacks keep phases, filters and noise in locals captured by
 * reference, so a note's samples depend on being computed in order, and nothing carries over from
 * one note to the next. Filter sweeps are updated only once every kControlRate samples, because
 * Filter::Set computes a tangent, while oscillator phases and levels move on every sample.
 */
#include "platform/audio/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillators.h"
#include "platform/audio/synth/Render.h"

namespace spindrop::sound {

namespace {

constexpr float kStep = 1.0f / kSampleRate;
constexpr float kHighestPartial = 0.42f * kSampleRate;

// A rounded overdrive that thickens low drums without a hard edge.
// A decay of time constant tc has fallen by 60 dB after this many of them: a
// struck sound is rendered that long, so that it ends in silence, not a cut.
constexpr float kTimeConstantsToSilence = 6.9f;
// A kick of weight 1 has a time constant of 0.21 s and so lasts about 1.45 s.
float Decayed(float tc) { return kTimeConstantsToSilence * tc; }

// Dividing by tanh(drive) keeps an input of 1 at 1 whatever the drive, while lower levels are
// lifted: at drive 2.5, 0.5 becomes about 0.86. The drive must not be 0, which would divide 0 by
// 0.
float Warm(float x, float drive) { return std::tanh(drive * x) / std::tanh(drive); }

// exp2(cents / 1200) to first order: within 0.01% over a vibrato's few tens
// of cents, and cheap enough to run every sample.
float SmallCents(float cents) { return 1.0f + cents * (0.69314718f / 1200.0f); }

}  // namespace

Mono Kick(float weight) {
  Noise noise(0x6b1cu);
  Filter click(2500.0f, 0.7f);
  float phase = 0.0f;
  return Render(Decayed(0.11f + 0.1f * weight), [&](std::size_t, float t) {
    // The pitch drops quickly to 46 Hz, from 126 Hz at weight 0 or 196 Hz at weight 1.
    const float hz = 46.0f + (80.0f + 70.0f * weight) * Decay(t, 0.028f);
    // The phase is summed from each sample's own frequency, so the wave stays continuous while the
    // pitch falls; a sine of hz times t would not follow the sweep.
    phase = Advance(phase, hz * kStep);
    const float body = Warm(Sine(phase), 1.0f + 1.5f * weight) * Decay(t, 0.11f + 0.1f * weight);
    return body + 0.35f * click.Low(noise.Next()) * Decay(t, 0.004f);
  });
}

Mono Snare(std::uint32_t seed) {
  Noise noise(seed);
  Filter rattle(1700.0f, 0.6f);
  Filter air(7000.0f, 0.6f);
  float low = 0.0f;
  float high = 0.0f;
  // The length follows the noise, the slowest part to decay; both tones die away sooner.
  return Render(Decayed(0.09f), [&](std::size_t, float t) {
    low = Advance(low, 185.0f * kStep);
    high = Advance(high, 330.0f * kStep);
    const float tone = 0.5f * Sine(low) * Decay(t, 0.045f) + 0.2f * Sine(high) * Decay(t, 0.03f);
    const float wires = air.Low(rattle.High(noise.Next())) * Decay(t, 0.09f);
    return tone + 0.9f * wires;
  });
}

// The top octave is rolled off: a loop repeats its hats hundreds of times, and
// untamed they turn to sizzle.
Mono HiHat(float seconds, std::uint32_t seed) {
  Noise noise(seed);
  Filter cut(7500.0f, 0.7f);
  Filter shimmer(10500.0f, 1.2f);
  Filter soften(12000.0f, 0.6f);
  return Render(seconds, [&](std::size_t, float t) {
    const float hiss = cut.High(noise.Next());
    // The time constant is a fifth of the length, so even a short hat has fallen to e^-5, under
    // 1%, when it ends.
    return soften.Low(0.6f * hiss + 0.4f * shimmer.Band(hiss)) * Decay(t, seconds / 5.0f);
  });
}

Mono Shaker(std::uint32_t seed) {
  Noise noise(seed);
  Filter grain(6000.0f, 1.0f);
  return Render(0.09f, [&](std::size_t, float t) {
    const float swell = std::min(1.0f, t / 0.012f);
    // The max holds the decay at 1 until the 12 ms swell has peaked, so the fall starts from full
    // level.
    return grain.Band(noise.Next()) * swell * Decay(std::max(0.0f, t - 0.012f), 0.03f);
  });
}

Mono Crash(std::uint32_t seed) {
  Noise noise(seed);
  Filter cut(4500.0f, 0.7f);
  Filter ring(6300.0f, 3.0f);
  Filter soften(11000.0f, 0.6f);
  return Render(Decayed(0.55f), [&](std::size_t, float t) {
    const float hiss = cut.High(noise.Next());
    return soften.Low(0.7f * hiss + 0.3f * ring.Band(hiss)) * Decay(t, 0.55f);
  });
}

Mono Tom(float hz) {
  Noise noise(0x70u);
  Filter skin(900.0f, 0.8f);
  float phase = 0.0f;
  return Render(Decayed(0.16f), [&](std::size_t, float t) {
    // The pitch starts up to 45% high and settles on hz: a 100 Hz tom begins near 145 Hz.
    phase = Advance(phase, hz * (1.0f + 0.45f * Decay(t, 0.05f)) * kStep);
    const float body = Warm(Sine(phase), 1.5f) * Decay(t, 0.16f);
    return body + 0.15f * skin.Low(noise.Next()) * Decay(t, 0.02f);
  });
}

Mono Bass(float hz, float seconds, float brightness) {
  const Envelope level{0.004f, 0.12f, 0.6f, 0.05f};
  Filter tone(hz * 4.0f, 1.0f);
  float phase = 0.0f;
  const float step = hz * kStep;
  return Render(level.Length(seconds), [&](std::size_t i, float t) {
    // At brightness 1 the cutoff falls from 11.5 times the note's frequency towards 1.5 times.
    // Sample 0 already sets it, so the cutoff given to the constructor is never heard.
    if (i % kControlRate == 0) tone.Set(hz * (1.5f + 10.0f * brightness * Decay(t, 0.09f)), 1.0f);
    phase = Advance(phase, step);
    const float body = 0.55f * Saw(phase, step) + 0.6f * Sine(phase);
    return tone.Low(body) * level.At(t, seconds);
  });
}

// Rings on its own decay and is damped quickly once let go.
Mono Pluck(float hz, float seconds, float brightness) {
  constexpr float kDamp = 0.12f;
  Filter tone(hz * 4.0f, 0.8f);
  float phase = 0.0f;
  const float step = hz * kStep;
  float ringing = 1.0f;
  // Multiplying by this once a sample gives an exponential decay without an exp call each time.
  // Its time constant runs from 0.52 s at brightness 0 to 0.22 s at brightness 1.
  const float fade = std::exp(-kStep / (0.22f + 0.3f * (1.0f - brightness)));
  return Render(seconds + kDamp, [&](std::size_t i, float t) {
    if (i % kControlRate == 0) tone.Set(hz * (1.2f + 14.0f * brightness * Decay(t, 0.06f)), 0.8f);
    phase = Advance(phase, step);
    ringing *= fade;
    // Squared below, this leaves a quarter of the level halfway through the damping and reaches 0
    // as the note ends.
    const float damped = t < seconds ? 1.0f : std::max(0.0f, 1.0f - (t - seconds) / kDamp);
    const float body = 0.6f * Saw(phase, step) + 0.4f * Pulse(phase, step, 0.3f);
    return tone.Low(body) * ringing * damped * damped;
  });
}

Mono PadVoice(float hz, float seconds, float detuneCents, std::uint32_t seed) {
  const Envelope level{0.45f, 0.6f, 0.75f, 0.9f};
  Noise noise(seed);
  Filter tone(900.0f, 0.6f);
  // The start phases come from the seed, so voices given different seeds need not start in step.
  // The order of these three draws is part of the sound: swapping them changes what a seed gives.
  float up = noise.Unit();
  float down = noise.Unit();
  float sway = noise.Unit();
  const float upStep = hz * Cents(detuneCents) * kStep;
  const float downStep = hz * Cents(-detuneCents) * kStep;
  return Render(level.Length(seconds), [&](std::size_t i, float t) {
    if (i % kControlRate == 0) {
      // The step covers a whole control block because this runs once per block; the sway then
      // keeps its 0.2 Hz, one cycle in 5 s.
      sway = Advance(sway, 0.2f * kStep * kControlRate);
      tone.Set(650.0f + 0.5f * hz + 350.0f * Sine(sway), 0.6f);
    }
    up = Advance(up, upStep);
    down = Advance(down, downStep);
    return tone.Low(0.5f * (Saw(up, upStep) + Saw(down, downStep))) * level.At(t, seconds);
  });
}

Mono Lead(float hz, float seconds, float vibratoCents) {
  const Envelope level{0.01f, 0.2f, 0.7f, 0.12f};
  Filter tone(2600.0f, 0.7f);
  float phase = 0.0f;
  float wobble = 0.0f;
  return Render(level.Length(seconds), [&](std::size_t, float t) {
    wobble = Advance(wobble, 5.5f * kStep);
    // Vibrato is absent for the first 0.18 s, at half depth by 0.28 s and full from 0.38 s, so
    // short notes stay steady.
    const float depth = vibratoCents * std::clamp((t - 0.18f) / 0.2f, 0.0f, 1.0f);
    const float step = hz * SmallCents(depth * Sine(wobble)) * kStep;
    phase = Advance(phase, step);
    const float body = 0.55f * Pulse(phase, step, 0.32f) + 0.35f * Saw(phase, step);
    return tone.Low(body) * level.At(t, seconds);
  });
}

Mono Brass(float hz, float seconds, float swell) {
  const Envelope level{swell, 0.25f, 0.8f, 0.3f};
  Filter tone(hz, 0.8f);
  float a = 0.0f;
  // An offset start keeps the two saws from beginning in step.
  float b = 0.37f;
  const float aStep = hz * Cents(7.0f) * kStep;
  const float bStep = hz * Cents(-7.0f) * kStep;
  return Render(level.Length(seconds), [&](std::size_t i, float t) {
    const float loudness = level.At(t, seconds);
    // Squaring makes the tone darken faster than the level drops: a 220 Hz note has its cutoff at
    // 1960 Hz at full level but about 1406 Hz at the sustain level of 0.8. A note let go before
    // the swell ends never opens fully.
    if (i % kControlRate == 0) tone.Set(200.0f + hz * (1.0f + 7.0f * loudness * loudness), 0.8f);
    a = Advance(a, aStep);
    b = Advance(b, bStep);
    return tone.Low(0.5f * (Saw(a, aStep) + Saw(b, bStep))) * loudness;
  });
}

Mono Chime(float hz, float seconds) {
  struct Partial {
    float ratio, gain, ring;
  };
  // Ratios must stay in ascending order, because the loop below stops at the first partial that is
  // too high. Each ring is a share of the note's length; the longest, 0.16, leaves about 0.2% at
  // the end.
  static constexpr Partial kPartials[] = {
      {1.0f, 1.0f, 0.16f}, {2.0f, 0.45f, 0.1f}, {3.0f, 0.22f, 0.06f}, {4.16f, 0.14f, 0.04f}};
  float phases[std::size(kPartials)] = {};
  return Render(seconds, [&](std::size_t, float t) {
    float sum = 0.0f;
    for (std::size_t p = 0; p < std::size(kPartials); ++p) {
      // A partial past the top of the band would fold back as a wrong note.
      if (hz * kPartials[p].ratio > kHighestPartial) break;
      phases[p] = Advance(phases[p], hz * kPartials[p].ratio * kStep);
      sum += kPartials[p].gain * Sine(phases[p]) * Decay(t, seconds * kPartials[p].ring);
    }
    return sum;
  });
}

// The caller picks the length, which is not derived from the modes, so it has to outlast the
// slowest decay for the sound to end quietly. With no modes only the noise burst remains.
Mono Struck(const std::vector<Mode>& modes, const Strike& strike, float length) {
  Noise noise(strike.seed);
  Filter band(strike.hz, 1.2f);
  std::vector<float> phases(modes.size(), 0.0f);
  return Render(length, [&](std::size_t, float t) {
    float sum = 0.0f;
    for (std::size_t m = 0; m < modes.size(); ++m) {
      phases[m] = Advance(phases[m], modes[m].hz * kStep);
      sum += modes[m].gain * Sine(phases[m]) * Decay(t, modes[m].decay);
    }
    // Past its end the burst is held at 0, since the square below would make a negative value grow
    // again. A burst of 0 seconds takes that branch too and never divides by 0.
    const float burst = t < strike.seconds ? 1.0f - t / strike.seconds : 0.0f;
    return sum + strike.gain * band.Band(noise.Next()) * burst * burst;
  });
}

}  // namespace spindrop::sound
