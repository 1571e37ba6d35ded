#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

double RmsOf(const std::vector<std::int16_t>& pcm) {
  double sum = 0.0;
  for (std::int16_t s : pcm) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(pcm.size()));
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
  const std::vector<std::int16_t> pcm = mix.ToPcm(0.7f, 1.0f);
  EXPECT_LT(PeakOf(pcm), 0.7f * kFullScale);
  EXPECT_GT(PeakOf(pcm), 0.6f * kFullScale);
  EXPECT_EQ(pcm.size(), 2000u);
}

TEST(StereoBufferTest, ASustainedSoundIsHeldToTheLoudnessCap) {
  StereoBuffer mix(4410);
  for (std::size_t i = 0; i < mix.frames(); ++i)
    mix.left()[i] = mix.right()[i] = (i / 50) % 2 ? 0.3f : -0.3f;  // a square wave
  const std::vector<std::int16_t> pcm = mix.ToPcm(0.9f, 0.2f);
  EXPECT_NEAR(RmsOf(pcm), 0.2 * kFullScale, 0.01 * kFullScale);
}

}  // namespace
}  // namespace spindrop::sound
