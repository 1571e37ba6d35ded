/*
 * Checks the pictures the sprite library paints and how it caches them. The first half calls the
 * static Paint and measures the bitmaps by coverage, by difference and at single pixels, which
 * needs no renderer. The second half goes through Find on a software renderer and follows
 * paintedCount to tell a cached picture from one painted anew. Thresholds are loose on purpose
 * where a drawing may change, and exact for sizes and counts.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoftwareRenderer.h"
#include "platform/Log.h"
#include "platform/SpriteLibrary.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

constexpr float kHalfScale = 0.5f;  // a 540 x 960 output

struct Named {
  const char* name;
  Vec2 size;  // as the scenes draw it, canvas units
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Named& named, std::ostream* out) { *out << named.name; }

// Every name the scenes use, at the size they use it.
const std::vector<Named> kAgreedNames = {
    {"target_wood", {240, 240}},
    {"target_stone", {280, 280}},
    {"target_fruit", {210, 210}},
    {"target_ice", {220, 220}},
    {"boss_1", {380, 380}},
    {"boss_2", {360, 360}},
    {"miniboss", {330, 330}},
    {"mini_target", {160, 160}},
    {"obstacle", {40, 36}},
    {"star", {48, 48}},
    {"key", {52, 52}},
    {"piece_0", {120, 120}},
    {"piece_1", {120, 120}},
    {"piece_2", {120, 120}},
    {"piece_3", {120, 120}},
    {"background", {1080, 1920}},
    {"background_boss", {1080, 1920}},
    {"panel", {920, 1180}},
    {"button", {620, 190}},
    {"weapon_0", {36, 160}},
    {"weapon_9", {36, 160}},
    {"weapon_23", {36, 160}},
    {"target_stone_piece_2", {140, 140}},
    {"boss_2_piece_1", {180, 180}},
};

// Mean difference of two pictures of one size, 0 (same) to 1 per channel.
float Difference(const art::Bitmap& a, const art::Bitmap& b) {
  float sum = 0.0f;
  // The loops run over the size of the first picture and read the second at the same places, so
  // both must have the same size.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const art::Rgba p = a.at(x, y), q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
  // Four channels per pixel: two pictures that differ by 1 in one channel everywhere score 0.25.
  return sum / static_cast<float>(a.width() * a.height() * 4);
}

// The share of pixels that show, 0 to 1.
float Covered(const art::Bitmap& bitmap) {
  // A pixel counts once its alpha is above one half, so soft edges and faint shadows add little.
  int shown = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) shown += bitmap.at(x, y).a > 0.5f;
  return static_cast<float>(shown) / static_cast<float>(bitmap.width() * bitmap.height());
}

class AgreedName : public ::testing::TestWithParam<Named> {};

TEST_P(AgreedName, PaintsAPictureThatFillsMuchOfItsRectangle) {
  const std::optional<art::Bitmap> picture =
      SpriteLibrary::Paint(GetParam().name, GetParam().size, kHalfScale);
  ASSERT_TRUE(picture.has_value());
  EXPECT_GT(Covered(*picture), 0.2f);
}

// The picture names serve as test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(SceneNames, AgreedName, ::testing::ValuesIn(kAgreedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpritePictures, TheFocusRingRingsItsRectangleAndLeavesItsMiddleClear) {
  const std::optional<art::Bitmap> ring = SpriteLibrary::Paint("focus_ring", {640, 210}, kHalfScale);
  ASSERT_TRUE(ring.has_value());
  EXPECT_GT(Covered(*ring), 0.05f);
  // The middle pixel must be almost clear, and one four pixels below the top edge must show:
  // together they tell a ring from a filled plate.
  EXPECT_LT(ring->at(ring->width() / 2, ring->height() / 2).a, 0.05f);
  EXPECT_GT(ring->at(ring->width() / 2, 4).a, 0.5f);
}

TEST(SpritePictures, EveryWeaponNumberLooksDifferent) {
  std::vector<art::Bitmap> weapons;
  // Fourteen pictures of one size give 14 x 13 / 2 = 91 pairs; starting b after a compares each
  // pair once and no picture with itself.
  for (int n = 0; n < 14; ++n)
    weapons.push_back(*SpriteLibrary::Paint("weapon_" + std::to_string(n), {36, 160}, 1.0f));
  for (std::size_t a = 0; a < weapons.size(); ++a)
    for (std::size_t b = a + 1; b < weapons.size(); ++b)
      EXPECT_GT(Difference(weapons[a], weapons[b]), 0.02f) << "weapon_" << a << " and weapon_" << b;
}

TEST(SpritePictures, ThePiecesAreTheFourDifferentQuartersOfTheDisc) {
  const art::Bitmap first = *SpriteLibrary::Paint("piece_0", {120, 120}, kHalfScale);
  for (const char* other : {"piece_1", "piece_2", "piece_3"})
    EXPECT_GT(Difference(first, *SpriteLibrary::Paint(other, {120, 120}, kHalfScale)), 0.01f)
        << other;
  // The same quarter of another target has to differ more, 0.05 against 0.01, than two quarters of
  // one disc.
  EXPECT_GT(Difference(first, *SpriteLibrary::Paint("target_ice_piece_0", {120, 120}, kHalfScale)),
            0.05f);
}

TEST(SpritePictures, MalformedNamesPaintNothing) {
  // Each name breaks one rule: a number that is absent, not numeric, negative or followed by a
  // letter, a piece of an unknown target, a lost underscore, a capital letter, a trailing space.
  // Names must match in full, not by their beginning.
  for (const char* name : {"", "weapon_", "weapon_x", "weapon_-1", "weapon_3b", "piece_",
                           "nothing_piece_1", "target_woodpiece_1", "Star", "background "})
    EXPECT_FALSE(SpriteLibrary::Paint(name, {100, 100}, kHalfScale).has_value()) << name;
}

TEST(SpritePictures, DiscsAreRoundWithClearCorners) {
  const art::Bitmap disc = *SpriteLibrary::Paint("target_wood", {240, 240}, kHalfScale);
  // Exactly zero, not just faint: the opposite corners lie outside the disc and its soft edge.
  EXPECT_EQ(disc.at(0, 0).a, 0.0f);
  EXPECT_EQ(disc.at(disc.width() - 1, disc.height() - 1).a, 0.0f);
  EXPECT_GT(disc.at(disc.width() / 2, disc.height() / 2).a, 0.99f);
  EXPECT_GT(disc.at(disc.width() / 2, 1).a, 0.5f);  // the rim reaches the edge
}

class SpriteLibraryTest : public ::testing::Test {
 protected:
  // Declared before the library so that it is destroyed after it: SDL textures belong to their
  // renderer and must not be used once it is gone.
  testing::SoftwareRenderer renderer;
  SpriteLibrary library{renderer.get()};
};

// A request to Find and the picture size in pixels it should give.
struct Sizing {
  const char* name;
  Vec2 size;
  float objectScale;
  int width, height;
};

class SpriteSizing : public SpriteLibraryTest, public ::testing::WithParamInterface<Sizing> {};

TEST_P(SpriteSizing, PaintsAboutAsLargeAsItShows) {
  const Sizing& sizing = GetParam();
  const SpriteLibrary::Picture* picture =
      library.Find(sizing.name, sizing.size, kHalfScale, sizing.objectScale);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, sizing.width);
  EXPECT_EQ(picture->height, sizing.height);
  int width = 0, height = 0;
  // Asks SDL for the real texture size, so that the recorded size and the texture cannot drift
  // apart. If the query fails, both stay 0 and the checks below fail.
  SDL_QueryTexture(picture->texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, sizing.width);
  EXPECT_EQ(height, sizing.height);
}

// Steps are powers of two with quarter exponents. The longer side picks the step: 240 x 0.5 = 120
// goes up to 128, and at scale 1.6 it is 192, above 181 (2^7.5), so it becomes 215 (2^7.75). The
// shorter side keeps the proportion: the obstacle's 20 becomes 23, and 23 x 36 / 40 gives 21.
INSTANTIATE_TEST_SUITE_P(
    Fits, SpriteSizing,
    ::testing::Values(
        // Scaled pictures take the next quarter-octave step above their drawn size.
        Sizing{"target_wood", {240, 240}, 1.0f, 128, 128},
        Sizing{"target_wood", {240, 240}, 0.25f, 32, 32},
        Sizing{"target_wood", {240, 240}, 1.6f, 215, 215},
        Sizing{"weapon_2", {36, 160}, 1.0f, 20, 91}, Sizing{"obstacle", {40, 36}, 1.0f, 23, 21},
        // Exact ones are painted at the drawn size, whatever the object's scale.
        Sizing{"button", {620, 190}, 1.0f, 310, 95}, Sizing{"button", {620, 190}, 1.3f, 310, 95},
        Sizing{"background", {1080, 1920}, 1.0f, 540, 960}),
    [](const auto& info) {
      // The index keeps the test names unique, since target_wood and button appear more than once.
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

TEST_F(SpriteLibraryTest, PaintsEachSizeOnce) {
  const SpriteLibrary::Picture* first = library.Find("star", {48, 48}, kHalfScale, 1.0f);
  const SpriteLibrary::Picture* again = library.Find("star", {48, 48}, kHalfScale, 1.0f);
  EXPECT_EQ(first, again);
  EXPECT_EQ(library.paintedCount(), 1);
  // At scale 3 the star shows at 72 pixels instead of 24, which falls on another step and needs a
  // second painting.
  library.Find("star", {48, 48}, kHalfScale, 3.0f);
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
  // The placeholder is cached like a real picture, so the second request returns the same one.
  EXPECT_EQ(first, again);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("\"no_such_picture\""));
}

TEST_F(SpriteLibraryTest, FreesSizesNoLongerDrawnAndPaintsThemAgainWhenNeeded) {
  library.Find("key", {52, 52}, kHalfScale, 1.0f);
  // A thousand frames end without a request for the key. The count of 2 below shows that its
  // picture was dropped in between, so a pointer from Find must not be kept across many idle
  // frames.
  for (int frame = 0; frame < 1000; ++frame) library.EndFrame();
  library.Find("key", {52, 52}, kHalfScale, 1.0f);
  EXPECT_EQ(library.paintedCount(), 2);
}

TEST_F(SpriteLibraryTest, KeepsSizesThatAreDrawnEveryFrame) {
  for (int frame = 0; frame < 1000; ++frame) {
    // A request in each frame renews the picture's use; without it, the same number of frames
    // would free it.
    library.Find("key", {52, 52}, kHalfScale, 1.0f);
    library.EndFrame();
  }
  EXPECT_EQ(library.paintedCount(), 1);
}

}  // namespace
}  // namespace spindrop
