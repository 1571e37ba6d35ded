#pragma once

#include <functional>

#include "platform/render/paint/Painter.h"

// Every picture of the game, painted in code. Each family lives in its own
// file; the catalogue (SpriteCatalog) maps names to these.
namespace spindrop::art {

// Discs: painted in a 2 x 2 square, radius 1 (TargetArt.cpp, BossArt.cpp).
void PaintWoodTarget(Painter& painter);
void PaintStoneTarget(Painter& painter);
void PaintFruitTarget(Painter& painter);
void PaintIceTarget(Painter& painter);
void PaintBullseye(Painter& painter);
void PaintShieldBoss(Painter& painter);
void PaintLavaBoss(Painter& painter);
void PaintBarrelMiniBoss(Painter& painter);

// One of the four quarters of a broken disc, in a 1 x 1 square whose up points
// away from the disc's centre (PieceArt.cpp). Quarter i faces 45 + 90 i degrees.
void PaintPiece(Painter& painter, const std::function<void(Painter&)>& paintDisc, int quarter);

// Pick-ups and hazards (PickupArt.cpp): the star and the key in a 2 x 2
// square, the obstacle in its own 40 x 36 units, spike up.
void PaintStar(Painter& painter);
void PaintKey(Painter& painter);
void PaintObstacle(Painter& painter);
// The timed rewards' money, a gold coin in a 2 x 2 square.
void PaintMoneyCoin(Painter& painter);
// The arrow of a coming reversal, pointing up, in a 2 x 2 square.
void PaintTurnArrow(Painter& painter);

// A throwing weapon pointing up, 36 x 160 units, blade in the upper half
// (WeaponArt.cpp). Numbers past the drawn designs repeat them in new colours.
void PaintWeapon(Painter& painter, int number);
inline constexpr int kWeaponDesigns = 12;

// Full-screen backdrops, in canvas units (BackgroundArt.cpp).
void PaintBackground(Painter& painter, bool boss);

// Interface pieces at the size they are drawn, in canvas units (UiArt.cpp).
void PaintPanel(Painter& painter);
void PaintButton(Painter& painter);
void PaintButtonOff(Painter& painter);
void PaintTile(Painter& painter);
void PaintBadge(Painter& painter);
void PaintFocusRing(Painter& painter);
// A back arrow for a button's face, in a 2 x 2 square.
void PaintBackArrow(Painter& painter);

// The program's icon in a 2 x 2 square (IconArt.cpp).
void PaintAppIcon(Painter& painter);

}  // namespace spindrop::art
