#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// Renders each distinct note of an instrument once and hands out the same take
// whenever the score repeats it: a loop repeats a lot, and synthesis is the
// expensive part.
class Sampler {
 public:
  using Voice = std::function<Mono(float hz, float seconds)>;

  explicit Sampler(Voice voice) : voice_(std::move(voice)) {}

  const Mono& Note(int note, float seconds);

 private:
  Voice voice_;
  std::map<std::pair<int, int>, Mono> takes_;  // by note and length in milliseconds
};

}  // namespace spindrop::sound
