/*
 * Paints the game's sprites by name and judges them by measured pixels instead of stored reference
 * pictures. Paint returns no bitmap for a name it cannot draw; Covered then measures how much of a
 * bitmap shows, and Difference how far two bitmaps of equal size lie apart. The list of agreed
 * names feeds one parameterised test, while the other tests sample single pixels or compare
 * variants. Sizes are in canvas units and become pixels through the scale passed to Paint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/art/GameSprites.h"
#include "platform/render/SpriteLibrary.h"

namespace spindrop {
namespace {

constexpr float kHalfScale = 0.5f;  // a 540 x 960 output

std::optional<art::Bitmap> Paint(std::string_view name, Vec2 size, float pixelsPerUnit) {
  // The catalog is built on the first call and shared by later ones; the painting itself is done
  // anew each time.
  static const SpriteCatalog catalog = GameSprites();
  return SpriteLibrary::Paint(catalog, name, size, pixelsPerUnit);
}

struct Named {
  const char* name;
  Vec2 size;  // as the scenes draw it, canvas units
};

// Makes a failing case print its sprite name instead of the struct's bytes.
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
    {"turn_arrow", {96, 96}},
    {"piece_0", {120, 120}},
    {"piece_1", {120, 120}},
    {"piece_2", {120, 120}},
    {"piece_3", {120, 120}},
    {"background", {1080, 1920}},
    {"background_boss", {1080, 1920}},
    {"panel", {920, 1180}},
    {"button", {620, 190}},
    {"button_off", {340, 140}},
    {"weapon_0", {36, 160}},
    {"weapon_9", {36, 160}},
    {"weapon_23", {36, 160}},
    {"target_stone_piece_2", {140, 140}},
    {"boss_2_piece_1", {180, 180}},
};

// Mean difference of two pictures of one size, 0 (same) to 1 per channel.
float Difference(const art::Bitmap& a, const art::Bitmap& b) {
  // The loop runs over a's size, so b must be at least as large. Two pictures that differ by 1 in
  // one channel everywhere, and not at all in the other three, score 0.25.
  float sum = 0.0f;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const art::Rgba p = a.at(x, y), q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
  return sum / static_cast<float>(a.width() * a.height() * 4);
}

// The share of pixels that show, 0 to 1.
float Covered(const art::Bitmap& bitmap) {
  int shown = 0;
  // The comparison adds 1 or 0. Pixels at half opacity or less do not count, so a faint glow does
  // not pass for a picture.
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) shown += bitmap.at(x, y).a > 0.5f;
  return static_cast<float>(shown) / static_cast<float>(bitmap.width() * bitmap.height());
}

class AgreedName : public ::testing::TestWithParam<Named> {};

TEST_P(AgreedName, PaintsAPictureThatFillsMuchOfItsRectangle) {
  const std::optional<art::Bitmap> picture =
      Paint(GetParam().name, GetParam().size, kHalfScale);
  ASSERT_TRUE(picture.has_value());
  // The obstacle, 40 x 36 units, becomes 20 x 18 = 360 pixels, of which more than 72 must show. A
  // full disc would cover about 0.79 of its square.
  EXPECT_GT(Covered(*picture), 0.2f);
}

// Test names may hold only letters, digits and underscores, so a sprite name with another
// character could not be added to the list as it is.
INSTANTIATE_TEST_SUITE_P(SceneNames, AgreedName, ::testing::ValuesIn(kAgreedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpritePictures, TheFocusRingRingsItsRectangleAndLeavesItsMiddleClear) {
  // At half scale the ring is 320 x 105 pixels; the samples below lie at its centre and 4 pixels
  // under the middle of its top edge.
  const std::optional<art::Bitmap> ring = Paint("focus_ring", {640, 210}, kHalfScale);
  ASSERT_TRUE(ring.has_value());
  EXPECT_GT(Covered(*ring), 0.05f);
  EXPECT_LT(ring->at(ring->width() / 2, ring->height() / 2).a, 0.05f);
  EXPECT_GT(ring->at(ring->width() / 2, 4).a, 0.5f);
}

TEST(SpritePictures, EveryWeaponNumberLooksDifferent) {
  std::vector<art::Bitmap> weapons;
  // Painted at full scale, where a width of 36 units keeps 36 pixels to tell the weapons apart.
  for (int n = 0; n < 14; ++n)
    weapons.push_back(*Paint("weapon_" + std::to_string(n), {36, 160}, 1.0f));
  // The second index starts past the first, so a weapon never meets itself and each pair is
  // compared once: 14 weapons make 91 pairs.
  for (std::size_t a = 0; a < weapons.size(); ++a)
    for (std::size_t b = a + 1; b < weapons.size(); ++b)
      EXPECT_GT(Difference(weapons[a], weapons[b]), 0.02f) << "weapon_" << a << " and weapon_" << b;
}

TEST(SpritePictures, ThePiecesAreTheFourDifferentQuartersOfTheDisc) {
  const art::Bitmap first = *Paint("piece_0", {120, 120}, kHalfScale);
  for (const char* other : {"piece_1", "piece_2", "piece_3"})
    EXPECT_GT(Difference(first, *Paint(other, {120, 120}, kHalfScale)), 0.01f)
        << other;
  // A quarter of another target has to differ five times as much as another quarter of the same
  // disc.
  EXPECT_GT(Difference(first, *Paint("target_ice_piece_0", {120, 120}, kHalfScale)),
            0.05f);
}

TEST(SpritePictures, MalformedNamesPaintNothing) {
  // Most of these are near misses of real names: no number, a sign, a trailing letter, a lost
  // underscore, a capital or a trailing space. A name must match in full, not just by its
  // beginning.
  for (const char* name : {"", "weapon_", "weapon_x", "weapon_-1", "weapon_3b", "piece_",
                           "nothing_piece_1", "target_woodpiece_1", "Star", "background "})
    EXPECT_FALSE(Paint(name, {100, 100}, kHalfScale).has_value()) << name;
}

TEST(SpritePictures, DiscsAreRoundWithClearCorners) {
  const art::Bitmap disc = *Paint("target_wood", {240, 240}, kHalfScale);
  // Corners must be exactly clear, so even a faint edge or shadow reaching them fails.
  EXPECT_EQ(disc.at(0, 0).a, 0.0f);
  EXPECT_EQ(disc.at(disc.width() - 1, disc.height() - 1).a, 0.0f);
  EXPECT_GT(disc.at(disc.width() / 2, disc.height() / 2).a, 0.99f);
  EXPECT_GT(disc.at(disc.width() / 2, 1).a, 0.5f);  // the rim reaches the edge
}

}  // namespace
}  // namespace spindrop
