#include <gtest/gtest.h>

#include "platform/audio/synth/Arrangement.h"
#include "platform/audio/synth/Oscillators.h"

namespace spindrop::sound {
namespace {

// One bar at 120 bpm: two seconds.
class ArrangementTest : public ::testing::Test {
 protected:
  Arrangement song{120.0f, 1};
  const std::size_t beat = song.FrameAt(1.0f);
};

TEST_F(ArrangementTest, TheLoopIsWholeBarsLong) {
  EXPECT_EQ(beat, static_cast<std::size_t>(kSampleRate / 2));
  EXPECT_EQ(song.loopFrames(), 4 * beat);
  EXPECT_EQ(song.TakeLoop(0.5f, 0.3f).frames(), 4 * beat);
}

TEST_F(ArrangementTest, ANoteHeldOverTheLoopPointCarriesOnAtTheStart) {
  song.Place(Mono(beat, 1.0f), 3.5f, {1.0f, 0.0f});  // half a beat before the end, one beat long
  const StereoBuffer loop = song.TakeLoop(0.5f, 0.3f);
  EXPECT_FLOAT_EQ(loop.left().back(), 1.0f);
  EXPECT_FLOAT_EQ(loop.left().front(), 1.0f);
  EXPECT_FLOAT_EQ(loop.left()[beat / 2 - 1], 1.0f);
  EXPECT_FLOAT_EQ(loop.left()[beat / 2], 0.0f);
}

TEST_F(ArrangementTest, EchoesOfTheLastBeatRepeatOverTheFirst) {
  song.Place(Mono(1, 1.0f), 3.75f, {1.0f, 0.0f, 0.5f});  // a click sent to the echo
  const StereoBuffer loop = song.TakeLoop(0.5f, 0.3f);
  // The first repeat, half a beat later, is past the end: it sounds a quarter
  // beat into the loop, on the right; the second half a beat after, on the left.
  const std::size_t first = song.FrameAt(3.75f) + song.FrameAt(0.5f) - song.loopFrames();
  const std::size_t second = first + song.FrameAt(0.5f);
  EXPECT_FLOAT_EQ(loop.right()[first], 0.5f);
  EXPECT_FLOAT_EQ(loop.left()[first], 0.0f);
  EXPECT_GT(loop.left()[second], 0.01f);
  EXPECT_LT(loop.left()[second], 0.5f * 0.3f);  // fed back, and duller
}

TEST_F(ArrangementTest, APatternPlacesFullAndSoftHitsOnItsSteps) {
  song.Pattern(Mono(1, 1.0f), 0, "x.o.", {1.0f, 0.0f});
  const StereoBuffer loop = song.TakeLoop(0.5f, 0.3f);
  EXPECT_FLOAT_EQ(loop.left()[0], 1.0f);
  EXPECT_FLOAT_EQ(loop.left()[beat], 0.0f);
  EXPECT_GT(loop.left()[2 * beat], 0.0f);
  EXPECT_LT(loop.left()[2 * beat], 1.0f);
  EXPECT_FLOAT_EQ(loop.left()[3 * beat], 0.0f);
}

}  // namespace
}  // namespace spindrop::sound
