#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/audio/synth/Loudness.h"
#include "platform/audio/synth/Oscillators.h"
#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

constexpr float kFullScale = 32767.0f;

int PeakOf(const std::vector<std::int16_t>& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(StereoBufferTest, PanSplitsASoundAtConstantPower) {
  StereoBuffer mix;
  mix.Add(Mono(4, 1.0f), 2, 0.5f, 0.0f);
  mix.Add(Mono(1, 1.0f), 0, 1.0f, -1.0f);
  ASSERT_EQ(mix.frames(), 6u);
  EXPECT_FLOAT_EQ(mix.left()[2], 0.5f);
  EXPECT_FLOAT_EQ(mix.right()[2], 0.5f);
  EXPECT_FLOAT_EQ(mix.left()[0], std::sqrt(2.0f));
  EXPECT_NEAR(mix.right()[0], 0.0f, 1e-6f);
}

TEST(StereoBufferTest, FoldingBringsWhatRingsPastTheEndRoundToTheStart) {
  StereoBuffer mix(10);
  Mono ramp = {1, 2, 3, 4, 5, 6};
  mix.Add(ramp, 7, 1.0f, 0.0f);  // frames 7 to 12
  mix.FoldInto(10);
  ASSERT_EQ(mix.frames(), 10u);
  EXPECT_THAT(mix.left(),
              Pointwise(FloatNear(1e-5f), std::vector<float>{4, 5, 6, 0, 0, 0, 0, 1, 2, 3}));
}

TEST(StereoBufferTest, PcmStaysUnderTheCeilingHoweverLoudTheMix) {
  StereoBuffer mix(1000);
  mix.left()[500] = 40.0f;  // one wild transient in near silence
  mix.right()[10] = 0.01f;
  const std::vector<std::int16_t> pcm = std::move(mix).ToPcm(0.7f, 1.0f);
  EXPECT_LT(PeakOf(pcm), 0.7f * kFullScale);
  EXPECT_GT(PeakOf(pcm), 0.6f * kFullScale);
  EXPECT_EQ(pcm.size(), 2000u);
}

Mono Sine(float amplitude, float hertz, float seconds, float offset = 0.0f) {
  Mono wave(static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < wave.size(); ++i)
    wave[i] = offset + amplitude * std::sin(6.2831853f * hertz * i / kSampleRate);
  return wave;
}

std::vector<float> Channel(const std::vector<std::int16_t>& pcm, int which) {
  std::vector<float> channel;
  for (std::size_t i = which; i < pcm.size(); i += 2) channel.push_back(pcm[i] / kFullScale);
  return channel;
}

TEST(StereoBufferTest, PcmReachesTheLoudnessAimWithoutItsOffset) {
  StereoBuffer mix;
  // Quiet, and sitting well off centre as an uneven pulse wave would, once
  // its 20 ms attack has risen.
  Mono voice = Sine(0.05f, 1000.0f, 1.0f, 0.2f);
  const std::size_t attack = kSampleRate / 50;
  for (std::size_t i = 0; i < attack; ++i) voice[i] *= static_cast<float>(i) / attack;
  mix.Add(voice, 0, 1.0f, 0.0f);
  const std::vector<std::int16_t> pcm = std::move(mix).ToPcm(0.9f, -18.0f);
  const std::vector<float> left = Channel(pcm, 0), right = Channel(pcm, 1);
  EXPECT_NEAR(MomentaryLoudness(left, right, kSampleRate), -18.0, 0.2);
  // Past the filter's first few tens of milliseconds the mix sits on centre.
  double sum = 0.0;
  for (std::size_t i = left.size() / 2; i < left.size(); ++i) sum += left[i];
  EXPECT_LT(std::fabs(sum / (left.size() / 2)), 1e-3) << "offset was 0.2 before the gain";
}

TEST(LoudnessTest, ReadsLikeABroadcastMeter) {
  // A 1 kHz tone at -20 dBFS in both channels reads about -20 LUFS; a tenth
  // of a second of it, followed by silence in the window, about 6 LU less.
  const Mono tone = Sine(0.1f, 1000.0f, 1.0f), blip = Sine(0.1f, 1000.0f, 0.1f);
  EXPECT_NEAR(MomentaryLoudness(tone, tone, kSampleRate), -20.0, 0.3);
  EXPECT_NEAR(MomentaryLoudness(blip, blip, kSampleRate), -26.0, 0.3);
  EXPECT_TRUE(std::isinf(MomentaryLoudness(Mono(100), Mono(100), kSampleRate)));
}

}  // namespace
}  // namespace spindrop::sound
