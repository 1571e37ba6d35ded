/*
 * Turns a picture's name into a recipe: the function that paints it, with the fit and units it is
 * painted in. A name is tried as a disc, then in the fixed table, then as a numbered weapon and
 * last as a broken piece; one that matches nothing gives an empty result. Nothing is painted
 * during the lookup, and the tables it reads are constant, so the same name gives an equivalent
 * recipe every time.
 */
#include "content/art/GameSprites.h"

#include <array>
#include <string>

#include "content/art/Painters.h"
#include "platform/common/TextNumbers.h"

namespace spindrop::art {

namespace {

constexpr Vec2 kDiscUnits{2.0f, 2.0f};
constexpr Vec2 kPieceUnits{1.0f, 1.0f};
constexpr Vec2 kObstacleUnits{40.0f, 36.0f};
constexpr Vec2 kWeaponUnits{36.0f, 160.0f};

// Discs have a table of their own because each painter serves twice: for the whole disc and,
// through PieceRecipe, for its pieces.
struct Disc {
  std::string_view name;
  void (*paint)(Painter&);
};

constexpr std::array<Disc, 8> kDiscs{{
    {"target_wood", PaintWoodTarget},
    {"target_stone", PaintStoneTarget},
    {"target_fruit", PaintFruitTarget},
    {"target_ice", PaintIceTarget},
    {"mini_target", PaintBullseye},
    {"boss_1", PaintShieldBoss},
    {"boss_2", PaintLavaBoss},
    {"miniboss", PaintBarrelMiniBoss},
}};

struct Fixed {
  std::string_view name;
  Recipe::Fit fit;
  Vec2 units;
  bool soft;
  void (*paint)(Painter&);
};

// These names have no pieces: "star_piece_1" finds no disc and gives no recipe. The backdrop
// lambdas must stay without captures to convert to the plain function pointer in Fixed.
const Fixed kFixed[] = {
    {"star", Recipe::Fit::Scaled, kDiscUnits, false, PaintStar},
    {"key", Recipe::Fit::Scaled, kDiscUnits, false, PaintKey},
    {"money_coin", Recipe::Fit::Scaled, kDiscUnits, false, PaintMoneyCoin},
    {"obstacle", Recipe::Fit::Scaled, kObstacleUnits, false, PaintObstacle},
    {"turn_arrow", Recipe::Fit::Scaled, kDiscUnits, false, PaintTurnArrow},
    {"back_arrow", Recipe::Fit::Scaled, kDiscUnits, false, PaintBackArrow},
    {"background", Recipe::Fit::Exact, {}, true, [](Painter& p) { PaintBackground(p, false); }},
    {"background_boss", Recipe::Fit::Exact, {}, true, [](Painter& p) { PaintBackground(p, true); }},
    {"panel", Recipe::Fit::Exact, {}, false, PaintPanel},
    {"button", Recipe::Fit::Exact, {}, false, PaintButton},
    {"button_off", Recipe::Fit::Exact, {}, false, PaintButtonOff},
    {"tile", Recipe::Fit::Exact, {}, false, PaintTile},
    {"badge", Recipe::Fit::Exact, {}, false, PaintBadge},
    {"focus_ring", Recipe::Fit::Exact, {}, false, PaintFocusRing},
    {"app_icon", Recipe::Fit::Scaled, kDiscUnits, false, PaintAppIcon},
};

const Disc* FindDisc(std::string_view name) {
  for (const Disc& disc : kDiscs)
    if (disc.name == name) return &disc;
  return nullptr;
}

// The number after a prefix ("weapon_12" -> 12); none unless the rest is all digits.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  // A minus sign is refused here, so "weapon_-3" is no weapon and callers never get a negative
  // number.
  if (digits.starts_with('-')) return std::nullopt;
  return NumberIn<int>(digits);
}

// "piece_N" breaks the wooden target; "<disc>_piece_N" any other disc.
std::optional<Recipe> PieceRecipe(std::string_view name) {
  // In "boss_1_piece_6" the match is at 7, so the disc's name is the first 6 characters, "boss_1",
  // without the joining underscore.
  const std::size_t at = name.rfind("piece_");
  if (at == std::string_view::npos) return std::nullopt;
  const std::optional<int> number = NumberAfter(name.substr(at), "piece_");
  if (!number) return std::nullopt;
  const Disc* disc = nullptr;
  // Zero has to be ruled out first, since name[at - 1] would otherwise read outside the name.
  if (at == 0)
    disc = FindDisc("target_wood");
  else if (name[at - 1] == '_')
    disc = FindDisc(name.substr(0, at - 1));
  if (!disc) return std::nullopt;
  // Any number maps to 0 to 3, so piece 6 looks the same as piece 2.
  const int quarter = *number % 4;
  auto paintDisc = disc->paint;
  return Recipe{Recipe::Fit::Scaled, kPieceUnits, false, [paintDisc, quarter](Painter& painter) {
                  PaintPiece(painter, paintDisc, quarter);
                }};
}

std::optional<Recipe> FindRecipe(std::string_view name) {
  if (const Disc* disc = FindDisc(name))
    return Recipe{Recipe::Fit::Scaled, kDiscUnits, false, disc->paint};
  for (const Fixed& fixed : kFixed)
    if (fixed.name == name) return Recipe{fixed.fit, fixed.units, fixed.soft, fixed.paint};
  // The number is captured by value because the recipe outlives this call; no upper limit is
  // checked here.
  if (const std::optional<int> number = NumberAfter(name, "weapon_"))
    return Recipe{Recipe::Fit::Scaled, kWeaponUnits, false,
                  [n = *number](Painter& painter) { PaintWeapon(painter, n); }};
  return PieceRecipe(name);
}

}  // namespace

}  // namespace spindrop::art

namespace spindrop {

SpriteCatalog GameSprites() { return art::FindRecipe; }

}  // namespace spindrop
