/*
 * Paints the two bosses and the mini boss as discs of radius 1, building each from layers laid one
 * over another. The shield and the barrel start with a face function called for points of the
 * disc, then get raised domes, the shared lighting and a dark outline, in that order, so the light
 * also falls on the domes. The lava rock paints its own layer instead, because its edge is uneven
 * and glows outwards.
 */
#include <array>

#include "content/art/DiscShading.h"
#include "content/art/Painters.h"

namespace spindrop::art {

namespace {

// Domes spaced evenly round a circle.
void DomeRing(Painter& painter, int count, float ringRadius, float domeRadius, float startAngle,
              Rgb base) {
  // The box around each dome is a pixel wider than the dome, leaving room for its anti-aliased
  // edge.
  const float pixel = painter.pixel();
  for (int i = 0; i < count; ++i) {
    const float angle = startAngle + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    const Vec2 centre{std::cos(angle) * ringRadius, std::sin(angle) * ringRadius};
    const Vec2 reach{domeRadius + pixel, domeRadius + pixel};
    painter.Layer(centre - reach, centre + reach,
                  [=](Vec2 p) { return Dome(p, centre, domeRadius, base, pixel); });
  }
}

// Shared by the shield's rim and the barrel's hoop. The noise changes quickly with the angle and
// slowly with the radius, which draws fine strokes across the rim.
Rgb SteelRimAt(Vec2 p, float r, Rgb dark, Rgb light) {
  const float brushed = Fbm({Angle(p) * 50.0f, r * 3.0f}, 2, 101);
  Rgb c = Mix(dark, light, 0.5f + Bevel(p) * 0.5f);
  c = Lit(c, (brushed - 0.5f) * 0.18f);
  const float groove = std::abs(r - 0.87f);
  return Lit(c, -SmoothStep(0.012f, 0.0f, groove) * 0.45f);
}

// A knight's shield: steel rim, crimson field, a gold cross and ring.
Rgb ShieldAt(Vec2 p, float r) {
  // r comes from FillDisc as a share of the disc's radius, so the rim takes the outer 16 percent
  // at any resolution.
  if (r > 0.84f) return SteelRimAt(p, r, Hex(0x6f7b86), Hex(0xdce3e8));
  const float leather = Fbm(p * 9.0f, 3, 111);
  Rgb c = Mix(Hex(0xd63a31), Hex(0x7a1010), SmoothStep(0.0f, 0.84f, r));
  c = Lit(c, (leather - 0.5f) * 0.15f);
  c = Lit(c, -SmoothStep(0.78f, 0.84f, r) * 0.35f);
  const Rgb gold = Lit(Hex(0xf2b632), Bevel(p) * 0.3f);
  // Ring and arm are distances to the emblem's edge, negative inside: the ring spans r from 0.495
  // to 0.565, the arms are 0.1 wide. Taking the smaller value joins them into one shape, so no
  // seam shows where they cross.
  const float ring = std::abs(r - 0.53f) - 0.035f;
  const float arm = std::min(std::abs(p.x), std::abs(p.y)) - 0.05f;
  const float emblem = std::min(ring, arm);
  if (emblem < 0.0f) return Lit(gold, SmoothStep(-0.012f, 0.0f, emblem) * -0.4f);
  // Outside the emblem the same distance gives a shadow that fades out 0.03 away.
  return Lit(c, -SmoothStep(0.03f, 0.0f, emblem) * 0.4f);
}

// A molten rock: basalt crust split by glowing lava, a hot crater in the middle.
struct Lava {
  // The noise is sampled by direction alone, so points on one ray agree on where the rock ends,
  // and the outline closes without a seam. The centre has no direction and gets a zero vector
  // instead of a division by zero.
  static float EdgeAt(Vec2 p) {
    const float r = p.Length();
    const Vec2 direction = r > 0.0f ? p / r : Vec2{};
    return 0.9f + Fbm(direction * 2.5f + Vec2{3.0f, 3.0f}, 3, 121) * 0.09f;
  }
  static Rgba At(Vec2 p, float pixel) {
    const float r = p.Length();
    const float edge = EdgeAt(p);
    const Rgb glowColour = Hex(0xff6a00);
    if (r > edge) {
      // The glow falls from 0.55 at the rock's edge to nothing at radius 1: with an edge of 0.95,
      // r = 0.96 gives 0.8 * 0.55 = 0.44.
      const float halo = Clamp01(1.0f - (r - edge) / (1.0f - edge)) * 0.55f;
      return Paint(glowColour, halo * Coverage(r - (1.0f - pixel), pixel));
    }
    const float crust = Fbm(p * 4.0f, 4, 131);
    // The slope along the light's direction, from two samples 0.03 apart; they need the same
    // scale, octaves and seed to be comparable.
    const float bump = (crust - Fbm((p + kLight * 0.03f) * 4.0f, 4, 131)) * 7.0f;
    Rgb c = Mix(Hex(0x231c1b), Hex(0x5a4840), crust);
    c = Lit(c, -bump * 0.5f + Bevel(p) * 0.15f * SmoothStep(edge - 0.1f, edge, r));
    const Cell crack = Voronoi(p * 2.8f + Vec2{1.0f, 5.0f}, 141);
    // Heat fades out over the last 0.06 before the rock's edge, so cracks do not break the
    // outline. The yellow core below uses a narrower band than the orange.
    const float heat =
        SmoothStep(0.13f, 0.0f, crack.edge) * (1.0f - SmoothStep(edge - 0.06f, edge, r));
    c = Mix(c, Hex(0xff4d00), heat * 0.9f);
    c = Mix(c, Hex(0xffd54f), SmoothStep(0.05f, 0.0f, crack.edge) * heat);
    const float crater = SmoothStep(0.24f, 0.16f, r);
    c = Mix(c, Mix(Hex(0xff7b00), Hex(0xfff3b0), SmoothStep(0.16f, 0.0f, r)), crater);
    return Paint(c, Coverage(r - edge, pixel));
  }
};

// A barrel lid: planks held by an iron hoop and two iron straps.
Rgb BarrelAt(Vec2 p, float r) {
  if (r > 0.84f) return SteelRimAt(p, r, Hex(0x33383d), Hex(0x8a939b));
  constexpr float kPlank = 0.28f;
  // The 1.68 units inside the hoop hold six planks, numbered 0 to 5: x = 0.1 gives 3.36, which is
  // plank 3, 0.36 of the way across.
  const float across = (p.x + 0.84f) / kPlank;
  const float plank = Floor(across);
  const float within = across - plank;
  Rgb c = Mix(Hex(0xbf8347), Hex(0x9a5f2f), Hash(static_cast<int>(plank), 0, 151));
  // Stretching the noise along y runs the grain lengthwise, and the plank's number shifts it so
  // that neighbours differ.
  const float grain = Fbm({p.x * 22.0f, p.y * 2.0f + plank * 5.0f}, 3, 161);
  c = Lit(c, (grain - 0.5f) * 0.3f);
  const float gap = std::min(within, 1.0f - within);
  c = Mix(Hex(0x3b2211), c, SmoothStep(0.02f, 0.07f, gap));
  for (const float y : {-0.42f, 0.42f}) {
    const float strap = std::abs(p.y - y) - 0.075f;
    if (strap < 0.0f) {
      // Runs from -1 at the strap's lower edge to +1 at its upper edge, so the top catches the
      // light.
      const float bevel = (p.y - y) / 0.075f;
      return Lit(Hex(0x50575e), bevel * 0.3f - SmoothStep(-0.015f, 0.0f, strap) * 0.4f);
    }
    c = Lit(c, -SmoothStep(0.04f, 0.0f, strap) * 0.4f);
  }
  return Lit(c, -SmoothStep(0.76f, 0.84f, r) * 0.4f);
}

// Uses the same y values as the straps in BarrelAt; moving one means moving the other.
void BarrelRivets(Painter& painter) {
  const float pixel = painter.pixel();
  for (const float y : {-0.42f, 0.42f})
    for (const float x : {-0.56f, 0.0f, 0.56f}) {
      const Vec2 centre{x, y};
      painter.Layer(centre - Vec2{0.06f, 0.06f}, centre + Vec2{0.06f, 0.06f},
                    [=](Vec2 p) { return Dome(p, centre, 0.045f, Hex(0x9aa3ab), pixel); });
    }
}

}  // namespace

void PaintShieldBoss(Painter& painter) {
  FillDisc(painter, ShieldAt);
  DomeRing(painter, 16, 0.925f, 0.038f, 0.0f, Hex(0xc4ccd3));
  // Starting at 45 degrees places the four gold studs between the arms of the cross.
  DomeRing(painter, 4, 0.68f, 0.06f, kPi * 0.25f, Hex(0xf2b632));
  const float pixel = painter.pixel();
  painter.Layer({-0.3f, -0.3f}, {0.3f, 0.3f},
                [=](Vec2 p) { return Dome(p, {}, 0.24f, Hex(0xb8c2ca), pixel); });
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x23282d), 0.02f);
}

void PaintLavaBoss(Painter& painter) {
  const float pixel = painter.pixel();
  // Covers the whole square rather than using FillDisc, since the halo lies outside the crust.
  painter.Layer([=](Vec2 p) { return Lava::At(p, pixel); });
  ShadeDisc(painter);
}

void PaintBarrelMiniBoss(Painter& painter) {
  FillDisc(painter, BarrelAt);
  BarrelRivets(painter);
  DomeRing(painter, 12, 0.925f, 0.04f, 0.0f, Hex(0xa7b0b8));
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x1e2226), 0.025f);
}

}  // namespace spindrop::art
