/*
 * Checks that the clip library turns catalogue entries into 16-bit samples at the right length and
 * level, gives the same samples on each making, and works the same with a background worker.
 * Results from separate libraries are compared, so one library's cache cannot hide a difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/TestContent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/common/Log.h"

namespace spindrop {
namespace {

using Pcm = ClipLibrary::Pcm;
using testing::TestClips;

constexpr int kFullScale = 32767;

int Peak(const Pcm& pcm) {
  int peak = 0;
  // Widened to int, because the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(ClipLibraryTest, MakesTheCataloguesClipsAtTheirLevels) {
  ClipLibrary library(TestClips());
  EXPECT_TRUE(library.Knows("hum"));
  EXPECT_EQ(library.Names(), (std::vector<std::string>{"blip", "hum", "drone"}));
  const Pcm& blip = library.Get("blip");
  // Samples are counted over all channels, so the number of frames is multiplied by them.
  EXPECT_EQ(blip.size(), static_cast<std::size_t>(0.05f * ClipLibrary::kSampleRate) *
                             ClipLibrary::kChannels);
  // The extra 1 leaves room for rounding: 0.7 x 32767 is 22936.9, and a peak of 22937 must pass.
  EXPECT_LE(Peak(blip), 0.7 * kFullScale + 1);
  EXPECT_LE(Peak(library.Get("hum")), 0.5 * kFullScale + 1);
  // A lower bound too, since silence would pass the upper ones.
  EXPECT_GT(Peak(library.Get("hum")), 0.1 * kFullScale);
}

TEST(ClipLibraryTest, AnUnknownNameIsEmptyAndLoggedOnce) {
  LogCapture log;
  ClipLibrary library(TestClips());
  EXPECT_FALSE(library.Knows("no_such_clip"));
  EXPECT_TRUE(library.Get("no_such_clip").empty());
  // The second request must be empty again but add no second log line.
  EXPECT_TRUE(library.Get("no_such_clip").empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("\"no_such_clip\""), std::string::npos) << log.lines()[0];
}

TEST(ClipLibraryTest, ClipsComeOutTheSameEveryTime) {
  ClipLibrary first(TestClips()), second(TestClips());
  for (const char* clip : {"blip", "hum"}) EXPECT_EQ(first.Get(clip), second.Get(clip)) << clip;
}

TEST(ClipLibraryTest, ClipsMadeInTheBackgroundAreTheSameAndWaitedFor) {
  ClipLibrary direct(TestClips());
  ClipLibrary background(TestClips());
  background.MakeAllInBackground();
  // Asked for at once, before the worker can have reached them.
  for (const char* clip : {"drone", "blip", "hum"})
    EXPECT_EQ(background.Get(clip), direct.Get(clip)) << clip;
  EXPECT_TRUE(background.IsMade("drone"));
  EXPECT_TRUE(background.Get("no_such_clip").empty());
}

// There is nothing to expect here: the test passes if the destructor returns, without a hang or
// crash, while clips may still be in the making.
TEST(ClipLibraryTest, ALibraryGoesWhileItsWorkerIsStillMaking) {
  ClipLibrary background(TestClips());
  background.MakeAllInBackground();
}

}  // namespace
}  // namespace spindrop
