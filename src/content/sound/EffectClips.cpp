#include "content/sound/EffectClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillators.h"
#include "platform/audio/synth/Render.h"

namespace spindrop::sound {

namespace {

constexpr float kStep = 1.0f / kSampleRate;

std::size_t At(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Smooth rise and fall over the whole sound, peaking at `peakAt` (0 to 1).
float Swell(float t, float seconds, float peakAt) {
  const float x = std::clamp(t / seconds, 0.0f, 1.0f);
  const float shaped = x < peakAt ? x / peakAt : 1.0f - (x - peakAt) / (1.0f - peakAt);
  return std::sin(0.5f * kPi * shaped) * std::sin(0.5f * kPi * shaped);
}

// Noise through two band passes whose centre glides from lowHz to highHz: air
// rushing past the ear. Two in a row keep the hiss out of the top octaves.
Mono Whoosh(float seconds, float lowHz, float highHz, float peakAt, std::uint32_t seed) {
  Noise noise(seed);
  Filter first(lowHz, 1.1f);
  Filter second(lowHz, 1.1f);
  return Render(seconds, [&](std::size_t i, float t) {
    if (i % kControlRate == 0) {
      const float centre = lowHz * std::pow(highHz / lowHz, t / seconds);
      first.Set(centre, 1.1f);
      second.Set(centre, 1.1f);
    }
    return second.Band(first.Band(noise.Next())) * Swell(t, seconds, peakAt);
  });
}

// Noise behind two low passes that open as the sound swells and close as it
// fades: a soft swish of cloth or paper.
Mono Swish(float seconds, float closedHz, float openHz, std::uint32_t seed) {
  Noise noise(seed);
  Filter first(closedHz, 0.7f);
  Filter second(closedHz, 0.7f);
  return Render(seconds, [&](std::size_t i, float t) {
    const float swell = Swell(t, seconds, 0.5f);
    if (i % kControlRate == 0) {
      const float cutoff = closedHz + (openHz - closedHz) * swell;
      first.Set(cutoff, 0.7f);
      second.Set(cutoff, 0.7f);
    }
    return second.Low(first.Low(noise.Next())) * swell;
  });
}

// A square wave behind a fixed low pass: an electric, rather rude buzz.
Mono Buzz(float hz, float seconds) {
  const Envelope level{0.005f, 0.03f, 0.8f, 0.03f};
  Filter tone(1600.0f, 0.7f);
  float phase = 0.0f;
  const float step = hz * kStep;
  return Render(level.Length(seconds), [&](std::size_t, float t) {
    phase = Advance(phase, step);
    return tone.Low(Pulse(phase, step, 0.5f)) * level.At(t, seconds);
  });
}

// A muted trombone note: the mouth filter opens on the attack ("wa") and
// closes again ("ah"), the pitch sags by `bendSemitones` towards the end, and
// a vibrato also shakes the mute.
Mono Wah(float note, float seconds, float bendSemitones, float vibratoCents) {
  constexpr float kMouth = 2.5f;
  const Envelope level{0.03f, 0.1f, 0.85f, 0.12f};
  const float hz = NoteHz(note);
  Filter mouth(hz, kMouth);
  float phase = 0.0f;
  float wobble = 0.0f;
  return Render(level.Length(seconds), [&](std::size_t i, float t) {
    const float x = std::min(t / seconds, 1.0f);
    const float vibrato = std::clamp((t - 0.25f) / 0.25f, 0.0f, 1.0f) * Sine(wobble);
    if (i % kControlRate == 0) {
      const float open = std::min(1.0f, t / 0.08f) * (1.0f - 0.85f * x);
      const float shake = vibratoCents > 0.0f ? 0.7f + 0.3f * vibrato : 1.0f;
      mouth.Set(hz * (1.2f + 7.0f * open * shake), kMouth);
    }
    wobble = Advance(wobble, 5.0f * kStep);
    const float bend = std::exp2(bendSemitones * x * x / 12.0f);
    const float step = hz * bend * Cents(vibratoCents * vibrato) * kStep;
    phase = Advance(phase, step);
    return mouth.Low(Saw(phase, step) + 0.3f * Pulse(phase, step, 0.4f)) * level.At(t, seconds);
  });
}

// One "ha": a breathy "h", then a voiced vowel "a" from glottal pulses shaped
// by the mouth's three formants; the pitch rises and falls over the syllable.
Mono Ha(float hz, float seconds, std::uint32_t seed) {
  constexpr float kBreath = 0.045f;
  const Envelope voice{0.015f, 0.04f, 0.8f, 0.045f};
  struct Formant {
    float hz, bandwidth, gain;
  };
  static constexpr std::array<Formant, 3> kVowelA = {
      {{750.0f, 90.0f, 1.0f}, {1150.0f, 110.0f, 0.55f}, {2600.0f, 160.0f, 0.25f}}};
  Noise noise(seed);
  Filter tilt(900.0f, 0.5f);
  Filter breath(2500.0f, 0.5f);
  std::array<Filter, 3> mouth = {Filter(750.0f, 1.0f), Filter(750.0f, 1.0f), Filter(750.0f, 1.0f)};
  for (std::size_t f = 0; f < mouth.size(); ++f)
    mouth[f].Set(kVowelA[f].hz, kVowelA[f].hz / kVowelA[f].bandwidth);
  float phase = 0.0f;
  return Render(kBreath + voice.Length(seconds), [&](std::size_t, float t) {
    const float voiced = t - kBreath;
    const float loud = voiced < 0.0f ? 0.0f : voice.At(voiced, seconds);
    const float contour = 1.0f + 0.09f * std::sin(kPi * std::clamp(voiced / seconds, 0.0f, 1.0f));
    const float step = hz * contour * kStep;
    phase = Advance(phase, step);
    const float h = voiced < 0.0f ? std::sin(kPi * t / kBreath) : 0.2f * loud;
    const float source = tilt.Low(Saw(phase, step)) * loud + 0.25f * h * breath.Low(noise.Next());
    float vowel = 0.0f;
    for (std::size_t f = 0; f < mouth.size(); ++f) vowel += kVowelA[f].gain * mouth[f].Band(source);
    return vowel;
  });
}

// A bright sine falling from fromHz to toHz: a ricochet flying off.
Mono Glide(float fromHz, float toHz, float seconds) {
  float phase = 0.0f;
  float shimmer = 0.0f;
  return Render(seconds, [&](std::size_t, float t) {
    const float hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    shimmer = Advance(shimmer, 31.0f * kStep);
    phase = Advance(phase, hz * (1.0f + 0.01f * Sine(shimmer)) * kStep);
    return Sine(phase) * std::min(1.0f, t / 0.01f) * Decay(t, seconds * 0.35f);
  });
}

// A pure high sine that fades in over a few milliseconds: a glint, with none
// of the tick a sharper attack would give.
Mono Glint(float hz, float seconds) {
  float phase = 0.0f;
  return Render(seconds, [&](std::size_t, float t) {
    phase = Advance(phase, hz * kStep);
    return Sine(phase) * std::min(1.0f, t / 0.004f) * Decay(t, seconds / 4.0f);
  });
}

struct HitRecipe {
  std::vector<Mode> modes;
  Strike strike;
  float length;
};

const std::array<HitRecipe, 3>& HitRecipes() {
  static const std::array<HitRecipe, 3> recipes = {{
      // A wooden thock: a dry knock in the upper mids.
      {{{640.0f, 0.045f, 1.0f},
        {1490.0f, 0.03f, 0.6f},
        {2710.0f, 0.018f, 0.35f}},
       {0.012f, 2800.0f, 0.9f, 0x417u},
       0.3f},
      // A metal tink: high, inharmonic partials that ring a little.
      {{{1320.0f, 0.06f, 1.0f},
        {2870.0f, 0.045f, 0.6f},
        {4460.0f, 0.03f, 0.35f}},
       {0.004f, 6000.0f, 0.5f, 0x8c2u},
       0.3f},
      // A hollow crack: a mid body under a bright burst of noise.
      {{{520.0f, 0.05f, 0.7f},
        {1130.0f, 0.04f, 0.6f},
        {2350.0f, 0.025f, 0.4f}},
       {0.02f, 5200.0f, 1.2f, 0xd05u},
       0.32f},
  }};
  return recipes;
}

}  // namespace

StereoBuffer Throw() {
  StereoBuffer take;
  take.Add(Whoosh(0.26f, 500.0f, 3200.0f, 0.35f, 0x7401u), 0, 0.8f, -0.35f);
  take.Add(Whoosh(0.26f, 550.0f, 3400.0f, 0.35f, 0x7402u), 0, 0.8f, 0.35f);
  return take;
}

StereoBuffer Hit(int variant) {
  const HitRecipe& recipe = HitRecipes().at(static_cast<std::size_t>(variant));
  StereoBuffer take;
  take.Add(Struck(recipe.modes, recipe.strike, recipe.length), 0, 1.0f, 0.0f);
  return take;
}

StereoBuffer StarPickup() {
  StereoBuffer take;
  take.Add(Chime(NoteHz(88.0f), 1.0f), 0, 0.8f, -0.1f);
  take.Add(Chime(NoteHz(95.0f), 1.4f), At(0.075f), 0.9f, 0.1f);
  Noise sparkle(0x57a2u);
  for (int i = 0; i < 9; ++i) {
    const float when = sparkle.Between(0.06f, 0.5f);
    const float hz = sparkle.Between(3500.0f, 6500.0f);
    take.Add(Glint(hz, 0.15f), At(when), 0.12f, sparkle.Between(-0.8f, 0.8f));
  }
  return take;
}

StereoBuffer Click() {
  StereoBuffer take;
  const Mono tick = Struck({{1800.0f, 0.008f, 0.6f}, {3400.0f, 0.005f, 0.3f}},
                           {0.002f, 4000.0f, 0.3f, 0xc11cu}, 0.05f);
  take.Add(tick, 0, 1.0f, 0.0f);
  return take;
}

StereoBuffer Slide() {
  StereoBuffer take;
  take.Add(Swish(0.45f, 250.0f, 1600.0f, 0x511du), 0, 0.7f, -0.3f);
  take.Add(Swish(0.45f, 230.0f, 1500.0f, 0x511eu), 0, 0.7f, 0.3f);
  return take;
}

StereoBuffer PurchaseAccepted() {
  constexpr std::array<float, 4> kArpeggio = {72.0f, 76.0f, 79.0f, 84.0f};  // C E G C
  StereoBuffer take;
  for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
    const float pan = -0.3f + 0.2f * static_cast<float>(i);
    take.Add(Pluck(NoteHz(kArpeggio[i]), 0.18f, 0.8f), At(0.07f * i), 0.7f, pan);
  }
  take.Add(Chime(NoteHz(88.0f), 1.2f), At(0.21f), 0.5f, 0.2f);
  return take;
}

StereoBuffer PurchaseRefused() {
  StereoBuffer take;
  for (const auto& [when, note] : {std::pair{0.0f, 45.0f}, std::pair{0.19f, 43.0f}}) {
    take.Add(Buzz(NoteHz(note), 0.13f), At(when), 0.8f, -0.1f);
    take.Add(Buzz(NoteHz(note + 0.6f), 0.13f), At(when), 0.5f, 0.1f);
  }
  return take;
}

StereoBuffer LoseVoice(int variant) {
  struct Sigh {
    float note, start, seconds, bend, vibrato;
  };
  static const std::array<std::vector<Sigh>, 2> kVoices = {{
      {{62, 0.0f, 0.34f, 0, 0},
       {61, 0.4f, 0.34f, 0, 0},
       {60, 0.8f, 0.34f, 0, 0},
       {59, 1.2f, 1.0f, -1.0f, 30.0f}},
      {{55, 0.0f, 0.28f, 0, 0}, {54, 0.33f, 0.28f, 0, 0}, {53, 0.66f, 0.9f, -2.0f, 25.0f}},
  }};
  StereoBuffer take;
  for (const Sigh& sigh : kVoices.at(static_cast<std::size_t>(variant)))
    take.Add(Wah(sigh.note, sigh.seconds, sigh.bend, sigh.vibrato), At(sigh.start), 1.0f, 0.0f);
  return take;
}

StereoBuffer FailedThrow() {
  StereoBuffer take;
  const Mono clank = Struck({{420.0f, 0.12f, 0.7f},
                             {1130.0f, 0.1f, 0.6f},
                             {1890.0f, 0.08f, 0.5f},
                             {2730.0f, 0.06f, 0.4f},
                             {3710.0f, 0.05f, 0.3f}},
                            {0.02f, 3000.0f, 0.9f, 0xfa11u}, 0.5f);
  take.Add(clank, 0, 1.0f, 0.0f);
  take.Add(Glide(2600.0f, 900.0f, 0.45f), At(0.06f), 0.35f, 0.5f);
  return take;
}

StereoBuffer BossPresentation() {
  // D minor an octave up from the old voicing, so it carries on a small
  // speaker; it ends on the brass ringing out, the drums all at the start.
  constexpr std::array<float, 4> kChord = {62.0f, 65.0f, 69.0f, 74.0f};
  StereoBuffer take;
  take.Add(Kick(0.6f), 0, 0.8f, 0.0f);
  take.Add(Tom(130.0f), 0, 0.7f, 0.0f);
  for (std::size_t i = 0; i < kChord.size(); ++i) {
    const float pan = 0.25f * (static_cast<float>(i) - 1.5f);
    take.Add(Brass(NoteHz(kChord[i]), 1.5f, 0.6f), At(0.05f), 0.35f, pan);
  }
  return take;
}

StereoBuffer Laugh() {
  struct Syllable {
    float start, hz, seconds;
  };
  static constexpr std::array<Syllable, 5> kLaugh = {{{0.0f, 150.0f, 0.09f},
                                                      {0.22f, 142.0f, 0.09f},
                                                      {0.44f, 134.0f, 0.09f},
                                                      {0.66f, 124.0f, 0.1f},
                                                      {0.9f, 112.0f, 0.28f}}};
  StereoBuffer take;
  std::uint32_t seed = 0x4a4au;
  for (const Syllable& ha : kLaugh)
    take.Add(Ha(ha.hz, ha.seconds, seed++), At(ha.start), 1.0f, 0.0f);
  return take;
}

}  // namespace spindrop::sound
