#include "platform/audio/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Loudness.h"
#include "platform/audio/synth/Oscillators.h"

namespace spindrop::sound {

namespace {

// How hard a mix may drive the limiter at most, and where the limiter bends:
// a short transient is rounded off rather than holding the whole clip down.
constexpr float kDrive = 1.5f;
constexpr float kKnee = 0.7f;

// Linear below the knee, then a tanh shoulder that never reaches 1.
float SoftLimit(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

std::int16_t Round(float x) { return static_cast<std::int16_t>(x >= 0.0f ? x + 0.5f : x - 0.5f); }

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

void StereoBuffer::Grow(std::size_t frames) {
  if (frames <= left_.size()) return;
  left_.resize(frames);
  right_.resize(frames);
}

void StereoBuffer::Reserve(std::size_t frames) {
  left_.reserve(frames);
  right_.reserve(frames);
}

void StereoBuffer::Add(const Mono& sound, std::size_t at, float gain, float pan) {
  Grow(at + sound.size());
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
  const float toLeft = gain * std::cos(angle) * std::sqrt(2.0f);
  const float toRight = gain * std::sin(angle) * std::sqrt(2.0f);
  float* left = left_.data() + at;
  float* right = right_.data() + at;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    left[i] += toLeft * sound[i];
    right[i] += toRight * sound[i];
  }
}

void StereoBuffer::Add(const StereoBuffer& other, std::size_t at, float gain) {
  Grow(at + other.frames());
  for (std::size_t i = 0; i < other.frames(); ++i) {
    left_[at + i] += gain * other.left_[i];
    right_[at + i] += gain * other.right_[i];
  }
}

void StereoBuffer::FoldInto(std::size_t loopFrames) {
  Grow(loopFrames);
  for (std::size_t i = loopFrames; i < left_.size(); ++i) {
    left_[i % loopFrames] += left_[i];
    right_[i % loopFrames] += right_[i];
  }
  left_.resize(loopFrames);
  right_.resize(loopFrames);
}

std::vector<std::int16_t> StereoBuffer::ToPcm(float ceiling, float loudnessLufs) && {
  ceiling = std::clamp(ceiling, 0.0f, 1.0f);
  std::vector<float>& left = left_;
  std::vector<float>& right = right_;
  RemoveOffset(left, kSampleRate);
  RemoveOffset(right, kSampleRate);
  const float peak = std::max(Peak(left), Peak(right));
  // The loudness is measured on the mix as it will sound at full scale times
  // the ceiling, so the gain that reaches the aim is known at once.
  const double measured = MomentaryLoudness(left, right, kSampleRate) + 20.0 * std::log10(ceiling);
  const float toAim = static_cast<float>(std::pow(10.0, (loudnessLufs - measured) / 20.0));
  const float gain = peak > 0.0f ? std::min(kDrive / peak, toAim) : 0.0f;
  const float scale = ceiling * 32767.0f;
  std::vector<std::int16_t> pcm(2 * frames());
  for (std::size_t i = 0; i < frames(); ++i) {
    pcm[2 * i] = Round(scale * SoftLimit(gain * left[i]));
    pcm[2 * i + 1] = Round(scale * SoftLimit(gain * right[i]));
  }
  return pcm;
}

}  // namespace spindrop::sound
