/*
 * Measures the game's synthesised clips as arrays of samples: loudness, silent ends for effects,
 * and length and a smooth join for music loops. One ClipLibrary is shared by the tests, and its
 * list of names also supplies the parameters, so it is first used while tests are being
 * registered, before any of them runs. IsMusic divides the names: loops have to be loud at both
 * ends, where effects have to be quiet. Samples of the channels are interleaved, so Channel
 * separates them before neighbours are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "content/sound/GameClips.h"
#include "content/sound/MusicLoops.h"
#include "platform/audio/ClipLibrary.h"

namespace spindrop::sound {
// Names the loop in test output.
void PrintTo(const MusicLoop& loop, std::ostream* out) { *out << loop.name; }
}  // namespace spindrop::sound

namespace spindrop {
namespace {

using Pcm = ClipLibrary::Pcm;

// The largest 16-bit sample. Limits below are shares of it: 0.01 is about 327.
constexpr int kFullScale = 32767;

// The clip names the scenes give their sound channels and the game controller
// plays: each must sound.
const std::vector<std::string> kGameClips = {
    "music_menu", "music_play", "music_boss",  "throw",
    "hit_1",      "hit_2",      "hit_3",       "star",
    "click",      "slide",      "purchase_ok", "purchase_no",
    "lose_1",     "lose_2",     "fail",        "boss_presentation",
    "laugh"};

// Synthesis is the slow part: the tests of one run share the clips.
ClipLibrary& Library() {
  // Built on first use, so registration can call this without depending on the order in which
  // globals are set up.
  static ClipLibrary library(GameClips());
  return library;
}

// A frame is one sample for each channel, so this is the length in time steps, not in samples.
std::size_t Frames(const Pcm& pcm) { return pcm.size() / ClipLibrary::kChannels; }

std::vector<int> Channel(const Pcm& pcm, int channel) {
  std::vector<int> samples;
  // With two channels, channel 1 takes samples 1, 3, 5 and so on.
  for (std::size_t i = channel; i < pcm.size(); i += ClipLibrary::kChannels)
    samples.push_back(pcm[i]);
  return samples;
}

int Peak(const Pcm& pcm) {
  int peak = 0;
  // The magnitude of the lowest sample, -32768, does not fit in 16 bits, hence the int. An empty
  // clip has peak 0.
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The range must lie inside the samples and count must not be 0. The sum is kept in double, since
// a few squares of loud samples would overflow an int. For 3 and -4 the result is the root of
// 12.5, about 3.54.
double Rms(const std::vector<int>& samples, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i)
    sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// How far the wave moves from one sample to the next, at the given quantile.
int StepQuantile(const std::vector<int>& samples, double quantile) {
  // Samples 0, 3, 1, 6 give steps 3, 2, 5; quantile 0.5 picks index 1 of the sorted steps, which
  // is 3. At least two samples are needed.
  std::vector<int> steps;
  for (std::size_t i = 1; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - 1]));
  auto at = steps.begin() + static_cast<std::ptrdiff_t>(quantile * (steps.size() - 1));
  // Puts only the wanted step in its sorted place, which is cheaper than sorting all steps of a
  // long loop.
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

bool IsMusic(const std::string& name) {
  const auto& loops = sound::MusicLoops();
  return std::any_of(loops.begin(), loops.end(),
                     [&](const auto& loop) { return name == loop.name; });
}

std::vector<std::string> EffectNames() {
  std::vector<std::string> effects = Library().Names();
  // Whatever is not listed as a music loop counts as an effect, so a new clip comes under the
  // silence test by itself.
  std::erase_if(effects, IsMusic);
  return effects;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

TEST(GameClipsTest, KnowsEveryClipTheGamePlays) {
  const std::vector<std::string> names = Library().Names();
  for (const std::string& clip : kGameClips) {
    // Asks both the lookup and the list, because the parameterised tests reach only names that are
    // in the list.
    EXPECT_TRUE(Library().Knows(clip)) << clip;
    EXPECT_NE(std::find(names.begin(), names.end(), clip), names.end()) << clip;
  }
}

TEST(GameClipsTest, VariantsOfASoundDiffer) {
  EXPECT_NE(Library().Get("hit_1"), Library().Get("hit_2"));
  EXPECT_NE(Library().Get("hit_2"), Library().Get("hit_3"));
  EXPECT_NE(Library().Get("hit_1"), Library().Get("hit_3"));
  EXPECT_NE(Library().Get("lose_1"), Library().Get("lose_2"));
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, IsAudibleInBothChannelsAndBelowFullScale) {
  const Pcm& pcm = Library().Get(GetParam());
  ASSERT_FALSE(pcm.empty());
  // A remainder would mean a last frame without a sample for some channel, and the channels would
  // have unequal lengths.
  EXPECT_EQ(pcm.size() % ClipLibrary::kChannels, 0u);
  EXPECT_LT(Peak(pcm), 0.9 * kFullScale);
  EXPECT_GT(Peak(pcm), 0.2 * kFullScale);
  // Peak looks at all samples together and would pass with one side silent, so each channel's
  // level is checked by itself.
  for (int channel = 0; channel < ClipLibrary::kChannels; ++channel)
    EXPECT_GT(Rms(Channel(pcm, channel), 0, Frames(pcm)), 0.01 * kFullScale)
        << "channel " << channel;
}

// Takes the library's full list, so clips not named in kGameClips are tested as well.
INSTANTIATE_TEST_SUITE_P(All, EveryClip, ::testing::ValuesIn(Library().Names()), TestName);

class EveryEffect : public ::testing::TestWithParam<std::string> {};

// An effect that starts or stops on a step clicks.
TEST_P(EveryEffect, StartsAndEndsInSilence) {
  const Pcm& pcm = Library().Get(GetParam());
  ASSERT_FALSE(pcm.empty());
  for (int channel = 0; channel < ClipLibrary::kChannels; ++channel) {
    const std::vector<int> samples = Channel(pcm, channel);
    EXPECT_LT(std::abs(samples.front()), 0.01 * kFullScale);
    EXPECT_LT(std::abs(samples.back()), 0.01 * kFullScale);
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryEffect, ::testing::ValuesIn(EffectNames()), TestName);

class EveryMusicLoop : public ::testing::TestWithParam<sound::MusicLoop> {
 protected:
  const Pcm& pcm() { return Library().Get(GetParam().name); }
};

TEST_P(EveryMusicLoop, LastsWholeBars) {
  const sound::MusicLoop& loop = GetParam();
  EXPECT_GE(loop.bars, 8);
  EXPECT_LE(loop.bars, 16);
  // Four beats to a bar: 8 bars at 120 beats a minute last 8 * 4 * 60 / 120 = 16 seconds. The
  // length must then match to the exact frame, after rounding.
  const double seconds = loop.bars * 4 * 60.0 / loop.bpm;
  EXPECT_EQ(Frames(pcm()),
            static_cast<std::size_t>(std::lround(seconds * ClipLibrary::kSampleRate)));
}

// Coming round, the wave moves from the last sample to the first no more than
// it does between neighbours anywhere inside the loop.
TEST_P(EveryMusicLoop, JoinsWithoutAClick) {
  for (int channel = 0; channel < ClipLibrary::kChannels; ++channel) {
    // The 0.999 quantile leaves out the largest thousandth of the steps, so a few sharp attacks
    // inside the loop cannot excuse a jump at the join.
    const std::vector<int> samples = Channel(pcm(), channel);
    EXPECT_LE(std::abs(samples.front() - samples.back()), StepQuantile(samples, 0.999))
        << "channel " << channel;
  }
}

// A fade at either end would dip at every repeat.
TEST_P(EveryMusicLoop, PlaysAtFullLevelUpToTheLoopPoint) {
  // A twentieth of a second at each end.
  const std::size_t window = ClipLibrary::kSampleRate / 20;
  for (int channel = 0; channel < ClipLibrary::kChannels; ++channel) {
    const std::vector<int> samples = Channel(pcm(), channel);
    // The ends are measured against the loop's own level, so a quiet loop is not failed for being
    // quiet.
    const double overall = Rms(samples, 0, samples.size());
    EXPECT_GT(Rms(samples, 0, window), 0.3 * overall) << "channel " << channel;
    EXPECT_GT(Rms(samples, samples.size() - window, window), 0.3 * overall)
        << "channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryMusicLoop, ::testing::ValuesIn(sound::MusicLoops()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spindrop
