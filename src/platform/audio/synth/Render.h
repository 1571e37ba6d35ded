#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/synth/Oscillators.h"
#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// Fades the first and last milliseconds in and out: a sound that starts or
// stops on a step clicks, however soft it is.
inline void FadeEdges(Mono& sound) {
  const std::size_t in = std::min<std::size_t>(sound.size() / 2, kSampleRate / 1000);
  const std::size_t out = std::min<std::size_t>(sound.size() / 2, kSampleRate / 250);
  for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / out;
}

// `seconds` of a voice, given as a function of the sample index and the time.
template <typename Voice>
Mono Render(float seconds, Voice&& voice) {
  Mono sound(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate)));
  for (std::size_t i = 0; i < sound.size(); ++i)
    sound[i] = voice(i, static_cast<float>(i) / kSampleRate);
  FadeEdges(sound);
  return sound;
}

// Filters whose cutoff moves are re-tuned every this many samples: often
// enough to be smooth, rarely enough that the tangent costs nothing.
inline constexpr std::size_t kControlRate = 32;

}  // namespace spindrop::sound
