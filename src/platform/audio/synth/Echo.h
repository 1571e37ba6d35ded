#pragma once

#include <cstddef>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// A ping-pong echo with darkening repeats, run round a loop: the repeats of
// the last bars carry on into the first, as they do when the loop plays on.
class Echo {
 public:
  Echo(std::size_t delayFrames, float feedback) : delay_(delayFrames), feedback_(feedback) {}

  // Adds the repeats of `send` to `mix`; both are the loop's length, which
  // must be longer than the delay.
  void AddLooped(const StereoBuffer& send, StereoBuffer& mix) const;

 private:
  std::size_t delay_;
  float feedback_;
};

}  // namespace spindrop::sound
