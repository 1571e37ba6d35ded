#include "platform/audio/synth/Echo.h"

#include <stdexcept>
#include <vector>

namespace spindrop::sound {

namespace {

// One-pole low pass in the feedback path: each repeat a little duller.
constexpr float kDamping = 0.35f;

}  // namespace

void Echo::AddLooped(const StereoBuffer& send, StereoBuffer& mix) const {
  const std::size_t frames = send.frames();
  if (delay_ == 0 || delay_ >= frames || mix.frames() != frames)
    throw std::invalid_argument("Echo: the delay must fit the loop, and the mix match it");
  // The first line's repeats sound on the right and feed the second line,
  // whose repeats sound on the left and feed the first again.
  std::vector<float> first(delay_), second(delay_);
  float firstDull = 0.0f;
  float secondDull = 0.0f;
  std::size_t tap = 0;
  // The first lap only fills the lines; by the second the echo is what it is
  // when the loop has already come round once.
  for (int lap = 0; lap < 2; ++lap) {
    for (std::size_t i = 0; i < frames; ++i) {
      const float firstOut = first[tap];
      const float secondOut = second[tap];
      firstDull += kDamping * (firstOut - firstDull);
      secondDull += kDamping * (secondOut - secondDull);
      first[tap] = 0.5f * (send.left()[i] + send.right()[i]) + feedback_ * secondDull;
      second[tap] = feedback_ * firstDull;
      if (lap == 1) {
        mix.left()[i] += secondOut;
        mix.right()[i] += firstOut;
      }
      tap = tap + 1 == delay_ ? 0 : tap + 1;
    }
  }
}

}  // namespace spindrop::sound
