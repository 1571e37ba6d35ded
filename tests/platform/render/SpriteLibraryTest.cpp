/*
 * Checks which picture sizes the library paints for a requested size, how often it paints them and
 * when it drops them, using a software renderer and the test sprites. Each test asks Find for a
 * picture and then reads the returned pointer, the texture's real size or paintedCount. That count
 * adds up paintings over the library's life, so a picture freed and painted again counts twice.
 * EndFrame moves the library's idea of time on.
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
  // Declared after the renderer it draws with, so it is destroyed first.
  SpriteLibrary library{renderer.get(), testing::TestSprites()};
};

struct Sizing {
  const char* name;
  Vec2 size;
  float objectScale;
  int width, height;
};

class SpriteSizing : public SpriteLibraryTest, public ::testing::WithParamInterface<Sizing> {};

// Queries the texture as well as the Picture fields, so the reported size can't drift from what
// was painted.
TEST_P(SpriteSizing, PaintsAboutAsLargeAsItShows) {
  const Sizing& sizing = GetParam();
  const SpriteLibrary::Picture* picture =
      library.Find(sizing.name, sizing.size, kHalfScale, sizing.objectScale);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, sizing.width);
  EXPECT_EQ(picture->height, sizing.height);
  int width = 0, height = 0;
  SDL_QueryTexture(picture->texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, sizing.width);
  EXPECT_EQ(height, sizing.height);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, SpriteSizing,
    ::testing::Values(
        // Scaled pictures take the next quarter-octave step above their drawn size.
        Sizing{"disc", {240, 240}, 1.0f, 128, 128}, Sizing{"disc", {240, 240}, 0.25f, 32, 32},
        Sizing{"disc", {240, 240}, 1.6f, 215, 215}, Sizing{"tall", {36, 160}, 1.0f, 20, 91},
        Sizing{"wide", {40, 36}, 1.0f, 23, 21},
        // Exact ones are painted at the drawn size, whatever the object's scale.
        Sizing{"frame", {620, 190}, 1.0f, 310, 95}, Sizing{"frame", {620, 190}, 1.3f, 310, 95},
        Sizing{"backdrop", {1080, 1920}, 1.0f, 540, 960}),
    [](const auto& info) {
      // The index keeps the names unique, as "disc" and "frame" appear more than once.
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

TEST_F(SpriteLibraryTest, PaintsEachSizeOnce) {
  const SpriteLibrary::Picture* first = library.Find("disc", {48, 48}, kHalfScale, 1.0f);
  const SpriteLibrary::Picture* again = library.Find("disc", {48, 48}, kHalfScale, 1.0f);
  EXPECT_EQ(first, again);
  EXPECT_EQ(library.paintedCount(), 1);
  // Drawn at 72 instead of 24, which falls on another step and so needs a second painting.
  library.Find("disc", {48, 48}, kHalfScale, 3.0f);
  EXPECT_EQ(library.paintedCount(), 2);
}

TEST_F(SpriteLibraryTest, AnUnknownNameDrawsAPlaceholderAndIsLoggedOnce) {
  // Must be in place before the first Find, the one that logs.
  LogCapture log;
  const SpriteLibrary::Picture* first =
      library.Find("no_such_picture", {100, 100}, kHalfScale, 1.0f);
  const SpriteLibrary::Picture* again =
      library.Find("no_such_picture", {100, 100}, kHalfScale, 1.0f);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->texture, nullptr);
  EXPECT_EQ(first, again);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("\"no_such_picture\""));
}

TEST_F(SpriteLibraryTest, FreesSizesNoLongerDrawnAndPaintsThemAgainWhenNeeded) {
  library.Find("disc", {52, 52}, kHalfScale, 1.0f);
  // Long enough without a Find for the picture to be dropped.
  for (int frame = 0; frame < 1000; ++frame) library.EndFrame();
  library.Find("disc", {52, 52}, kHalfScale, 1.0f);
  EXPECT_EQ(library.paintedCount(), 2);
}

TEST_F(SpriteLibraryTest, KeepsSizesThatAreDrawnEveryFrame) {
  for (int frame = 0; frame < 1000; ++frame) {
    // Asking again before each EndFrame is what keeps the picture alive.
    library.Find("disc", {52, 52}, kHalfScale, 1.0f);
    library.EndFrame();
  }
  EXPECT_EQ(library.paintedCount(), 1);
}

}  // namespace
}  // namespace spindrop
