/*
 * Looks up a take by note and rounded length, and calls the voice only when none is stored yet.
 */
#include "platform/audio/synth/Sampler.h"

#include <cmath>

#include "platform/audio/synth/Oscillators.h"

namespace spindrop::sound {

const Mono& Sampler::Note(int note, float seconds) {
  // 0.25 s and 0.2501 s both give 250, so they share one take.
  const std::pair<int, int> key{note, static_cast<int>(std::lround(seconds * 1000.0f))};
  auto found = takes_.find(key);
  if (found == takes_.end())
    found =
        takes_.emplace(key, voice_(NoteHz(static_cast<float>(note)), key.second / 1000.0f)).first;
  return found->second;
}

}  // namespace spindrop::sound
