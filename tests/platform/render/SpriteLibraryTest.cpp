/*
 * Checks how a sprite cache picks the pixel size it paints a picture at, reuses what it has
 * painted and frees what goes undrawn. Find stands for drawing a picture and EndFrame closes the
 * frame. The size asked for is judged against the one drawn in the frame before: a size that holds
 * is painted exactly, a changing one at a step above it. The tests read the result from the
 * returned Picture and from paintedCount.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SoftwareRenderer.h"
#include "platform/TestContent.h"
#include "platform/common/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

constexpr float kHalfScale = 0.5f;  // a 540 x 960 output

class SpriteLibraryTest : public ::testing::Test {
 protected:
  testing::SoftwareRenderer renderer;
  // Must stay below the renderer: it is built from renderer.get(), and members are destroyed in
  // reverse order, so the renderer outlives it.
  SpriteLibrary library{renderer.get(), testing::TestSprites()};
};

// One picture and the pixel sizes expected for it. For scaled pictures the drawn size is size
// times objectScale times the output scale: 240 * 1.6 * 0.5 = 192.
struct Sizing {
  const char* name;
  Vec2 size;
  float objectScale;
  int width, height;              // while its size keeps changing
  int steadyWidth, steadyHeight;  // when it holds its size
};

class SpriteSizing : public SpriteLibraryTest, public ::testing::WithParamInterface<Sizing> {
 protected:
  void ExpectSize(const SpriteLibrary::Picture* picture, int width, int height) {
    // Leaves this helper on null, so the lines below never dereference it.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, width);
    EXPECT_EQ(picture->height, height);
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(picture->texture, nullptr, nullptr, &textureWidth, &textureHeight);
    EXPECT_EQ(textureWidth, width);
    EXPECT_EQ(textureHeight, height);
  }
};

TEST_P(SpriteSizing, APictureThatHoldsItsSizeIsPaintedAtIt) {
  const Sizing& sizing = GetParam();
  ExpectSize(library.Find(sizing.name, sizing.size, kHalfScale, sizing.objectScale),
             sizing.steadyWidth, sizing.steadyHeight);
}

// Drawn a little larger in the last frame: it is growing or squashing.
TEST_P(SpriteSizing, APictureChangingSizeIsPaintedAboutAsLargeAsItShows) {
  const Sizing& sizing = GetParam();
  // Gives the library an earlier, different size to compare with; without this frame the next Find
  // would count as holding its size.
  library.Find(sizing.name, sizing.size * 1.1f, kHalfScale, sizing.objectScale);
  library.EndFrame();
  ExpectSize(library.Find(sizing.name, sizing.size, kHalfScale, sizing.objectScale), sizing.width,
             sizing.height);
}

// The step is taken on the longer side and the other follows in proportion: "tall" shows at 18 x
// 80, the step above 80 is 2^6.5, rounded to 91, and 18 * 91 / 80 gives 20.
INSTANTIATE_TEST_SUITE_P(
    Fits, SpriteSizing,
    ::testing::Values(
        // Scaled pictures take the next quarter-octave step above their drawn size.
        Sizing{"disc", {240, 240}, 1.0f, 128, 128, 120, 120},
        Sizing{"disc", {240, 240}, 0.25f, 32, 32, 30, 30},
        Sizing{"disc", {240, 240}, 1.6f, 215, 215, 192, 192},
        Sizing{"tall", {36, 160}, 1.0f, 20, 91, 18, 80},
        Sizing{"wide", {40, 36}, 1.0f, 23, 21, 20, 18},
        // Exact ones are painted at the drawn size, whatever the object's scale.
        Sizing{"frame", {620, 190}, 1.0f, 310, 95, 310, 95},
        Sizing{"frame", {620, 190}, 1.3f, 310, 95, 310, 95},
        Sizing{"backdrop", {1080, 1920}, 1.0f, 540, 960, 540, 960}),
    [](const auto& info) {
      // The index keeps the names apart, as gtest needs unique ones and "disc" comes three times.
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// Squashing and back: the sizes in between take the steps, and the size it
// comes back to is the one painted before.
TEST_F(SpriteLibraryTest, APictureThatSquashesAndComesBackPaintsNoSizeTwice) {
  SDL_Texture* rest = library.Find("disc", {240, 240}, kHalfScale, 1.0f)->texture;
  library.EndFrame();
  for (float squash : {1.05f, 1.1f, 1.05f}) {
    library.Find("disc", {240 * squash, 240 / squash}, kHalfScale, 1.0f);
    library.EndFrame();
  }
  const int painted = library.paintedCount();
  // The size has just changed, so the 128 step would be due, yet the exact 120 x 120 texture from
  // the first frame is given back.
  EXPECT_EQ(library.Find("disc", {240, 240}, kHalfScale, 1.0f)->texture, rest);
  for (int frame = 0; frame < 10; ++frame) {
    library.EndFrame();
    library.Find("disc", {240, 240}, kHalfScale, 1.0f);
  }
  EXPECT_EQ(library.paintedCount(), painted);
}

// A new size that holds is painted exactly from its second frame on.
TEST_F(SpriteLibraryTest, APictureThatSettlesAtANewSizeIsPaintedAtItOnce) {
  library.Find("disc", {240, 240}, kHalfScale, 1.0f);
  library.EndFrame();
  for (int frame = 0; frame < 10; ++frame) {
    const SpriteLibrary::Picture* picture = library.Find("disc", {200, 200}, kHalfScale, 1.0f);
    EXPECT_EQ(picture->width, frame == 0 ? 108 : 100) << "frame " << frame;
    library.EndFrame();
  }
  // One painting at 120 for the first size, one at the step 108 in the frame of the change, and
  // one at 100 for the frames after.
  EXPECT_EQ(library.paintedCount(), 3);
}

TEST_F(SpriteLibraryTest, PaintsEachSizeOnce) {
  const SpriteLibrary::Picture* first = library.Find("disc", {48, 48}, kHalfScale, 1.0f);
  const SpriteLibrary::Picture* again = library.Find("disc", {48, 48}, kHalfScale, 1.0f);
  EXPECT_EQ(first, again);
  EXPECT_EQ(library.paintedCount(), 1);
  // Same name and size, but the scale takes the drawn size from 24 to 72 pixels, which needs its
  // own painting.
  library.Find("disc", {48, 48}, kHalfScale, 3.0f);
  EXPECT_EQ(library.paintedCount(), 2);
}

TEST_F(SpriteLibraryTest, AnUnknownNameDrawsAPlaceholderAndIsLoggedOnce) {
  LogCapture log;
  const SpriteLibrary::Picture* first =
      library.Find("no_such_picture", {100, 100}, kHalfScale, 1.0f);
  const SpriteLibrary::Picture* again =
      library.Find("no_such_picture", {100, 100}, kHalfScale, 1.0f);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->texture, nullptr);
  // The same Picture comes back, so the placeholder is kept like a real picture and the second
  // Find has nothing new to log.
  EXPECT_EQ(first, again);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("\"no_such_picture\""));
}

TEST_F(SpriteLibraryTest, FreesSizesNoLongerDrawnAndPaintsThemAgainWhenNeeded) {
  library.Find("disc", {52, 52}, kHalfScale, 1.0f);
  for (int frame = 0; frame < 1000; ++frame) library.EndFrame();
  library.Find("disc", {52, 52}, kHalfScale, 1.0f);
  // The count rises with each painting and does not fall when a size is freed, so 2 means the same
  // size was painted twice.
  EXPECT_EQ(library.paintedCount(), 2);
}

// As many frames as in the test above, but with a Find in each: what counts is the time since the
// last draw, not since the painting.
TEST_F(SpriteLibraryTest, KeepsSizesThatAreDrawnEveryFrame) {
  for (int frame = 0; frame < 1000; ++frame) {
    library.Find("disc", {52, 52}, kHalfScale, 1.0f);
    library.EndFrame();
  }
  EXPECT_EQ(library.paintedCount(), 1);
}

}  // namespace
}  // namespace spindrop
