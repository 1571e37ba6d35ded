#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace spindrop::sound {

// One voice of sound at the clip sample rate, before it is placed in a mix.
using Mono = std::vector<float>;

// A float stereo mix that sounds are placed into, turned into 16-bit PCM at
// the end. It grows as sounds are placed past its end.
class StereoBuffer {
 public:
  explicit StereoBuffer(std::size_t frames = 0) : left_(frames), right_(frames) {}

  std::size_t frames() const { return left_.size(); }
  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  // Room for `frames` without moving the samples again as sounds are added.
  void Reserve(std::size_t frames);
  // Pan runs from -1 (left) to 1 (right), at constant power.
  void Add(const Mono& sound, std::size_t at, float gain, float pan);
  void Add(const StereoBuffer& other, std::size_t at, float gain);
  // Adds everything past `loopFrames` back onto the start, as the loop would
  // sound when it comes round, and cuts the buffer to that length.
  void FoldInto(std::size_t loopFrames);
  // Interleaved 16-bit stereo, its offset removed, brought to a momentary
  // loudness of `loudnessLufs` (see Loudness.h) unless that would drive its
  // peak too far into the soft limiter that keeps it below `ceiling` of full
  // scale. The mix is used up: its samples are worked on in place.
  std::vector<std::int16_t> ToPcm(float ceiling, float loudnessLufs) &&;

 private:
  void Grow(std::size_t frames);

  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace spindrop::sound
