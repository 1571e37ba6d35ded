/*
 * Paints the five round targets, each as a stack of layers over one disc. A colour function for
 * the material takes a point and its radius r, and FillDisc applies it; shared shading and a dark
 * outline then go on top, in that order. The colour functions hold no state and work from the
 * centre outwards in bands of r, so an early return for the rim keeps the face's details off it.
 * Only the ice adds a layer between fill and shading.
 */
#include <array>

#include "content/art/DiscShading.h"
#include "content/art/Painters.h"

namespace spindrop::art {

namespace {

// A log's cross-section: bark, a pale cambium line, growth rings and drying cracks.
Rgb WoodAt(Vec2 p, float r) {
  const float angle = Angle(p);
  if (r > 0.86f) {
    const float bark = Fbm({angle * 9.0f, r * 14.0f}, 3, 11);
    // Bark noise shifts the phase of the ridges so they wander; the lowest 15% of each period
    // becomes a dark groove.
    const float ridge = Fract(angle * 7.0f + bark * 1.5f);
    Rgb c = Mix(Hex(0x5b3519), Hex(0x3a200d), SmoothStep(0.3f, 0.7f, bark));
    c = Lit(c, (ridge < 0.15f ? -0.35f : 0.0f) + Bevel(p) * 0.18f);
    return c;
  }
  if (r > 0.83f) return Mix(Hex(0xf4d49a), Hex(0xc9955a), SmoothStep(0.83f, 0.86f, r));
  const float warped = r + (Fbm(p * 2.6f, 3, 5) - 0.5f) * 0.05f;
  // Distance from the middle of a ring period, 0 to 0.5, so dark rings fall where warped * 9.5 is
  // whole. At warped = 0.421 the product is about 4, band is near 0.5 and the ring is at full
  // strength.
  const float band = std::abs(Fract(warped * 9.5f) - 0.5f);
  const float ring = SmoothStep(0.36f, 0.5f, band);
  const float grain = Fbm({angle * 40.0f, r * 3.0f}, 2, 7);
  Rgb c = Mix(Hex(0xf3cd8a), Hex(0xdca463), r);
  c = Mix(c, Hex(0xb0713e), ring * 0.55f);
  c = Lit(c, (grain - 0.5f) * 0.12f);
  static constexpr std::array<float, 4> kCracks{0.6f, 2.3f, 3.6f, 5.1f};
  for (std::size_t i = 0; i < kCracks.size(); ++i) {
    const float reach = i % 2 == 0 ? 0.83f : 0.55f;
    // The inner limit keeps r - 0.1 positive in the width below, and the outer one keeps reach - r
    // from going negative.
    if (r < 0.12f || r > reach) continue;
    const float wobble = std::sin(r * 17.0f + static_cast<float>(i)) * 0.05f;
    // Multiplying the angle by r gives a distance along the arc, so a crack doesn't fan out
    // towards the bark.
    const float across = std::abs(AngleBetween(angle, kCracks[i] + wobble)) * r;
    // Tapers to nothing at the crack's outer end: with reach 0.83 it is about 0.01 at r = 0.4 and
    // 0 at r = 0.83.
    const float width = 0.016f * (r - 0.1f) * (reach - r) / reach * 4.0f;
    c = Mix(c, Hex(0x5a3216), SmoothStep(width + 0.006f, width, across));
  }
  if (r < 0.05f) c = Mix(Hex(0x8a5428), c, SmoothStep(0.03f, 0.05f, r));
  return c;
}

// Granite: a bevelled rim, mottled face, speckles and a few dark cracks.
Rgb StoneAt(Vec2 p, float r) {
  const float mottle = Fbm(p * 3.2f, 4, 21);
  Rgb c = Mix(Hex(0x7c8591), Hex(0xaab2bc), mottle);
  const Cell speck = Voronoi(p * 13.0f, 31);
  if (speck.nearest < 0.16f) c = Lit(c, speck.id > 0.5f ? 0.25f : -0.35f);
  if (r > 0.86f) return Lit(c, Bevel(p) * 0.35f - 0.08f);
  // The bevel is negated here, so this narrow band is lit opposite to the rim and reads as a step
  // down to the face.
  if (r > 0.82f) return Lit(c, -Bevel(p) * 0.3f);
  const Cell crack = Voronoi(p * 2.2f + Vec2{4.0f, 1.0f}, 41);
  // Low-frequency noise masks the cell borders, so only some stretches of them show as cracks.
  const float visible = SmoothStep(0.45f, 0.6f, Fbm(p * 1.7f, 2, 51));
  const float line = SmoothStep(0.022f, 0.007f, crack.edge) * visible;
  if (line <= 0.0f) return c;
  // The crack's lower lip catches the light.
  const Cell lip = Voronoi((p + Vec2{0.012f, -0.012f}) * 2.2f + Vec2{4.0f, 1.0f}, 41);
  // The lip samples the same cell pattern slightly shifted, so scale, offset and seed must match
  // the crack's. It goes on before the dark line, which covers it where they overlap.
  c = Lit(c, SmoothStep(0.02f, 0.006f, lip.edge) * visible * 0.3f);
  return Mix(c, Hex(0x39404a), line * 0.9f);
}

// An orange cut across: peel, pith and ten juicy segments round a white core.
Rgb FruitAt(Vec2 p, float r) {
  if (r > 0.9f) {
    const float dimples = Fbm(p * 22.0f, 2, 61);
    return Lit(Mix(Hex(0xf27405), Hex(0xff9b21), dimples), Bevel(p) * 0.2f);
  }
  const Rgb pith = Hex(0xfff1d0);
  constexpr int kSegments = 10;
  const float step = 2.0f * kPi / kSegments;
  const float angle = Angle(p) + kPi;
  const float within = Fract(angle / step);
  const float toMembrane = std::min(within, 1.0f - within) * step * r;
  // Depth into the flesh, negative in pith. At r = 0.5 halfway across a segment the membrane term
  // is 0.157 - 0.026 = 0.131, the smallest of the three; at within = 0.05 it is below zero.
  const float inside = std::min({toMembrane - 0.02f - r * 0.012f, 0.8f - r, r - 0.1f});
  if (inside < 0.0f) return pith;
  const float segment = Floor(angle / step);
  const float vesicles = Fbm({within * 5.0f + segment * 7.0f, r * 16.0f}, 3, 71);
  Rgb juice = Mix(Hex(0xff8a00), Hex(0xffb43b), SmoothStep(0.1f, 0.8f, r));
  juice = Lit(juice, (vesicles - 0.5f) * 0.35f);
  juice = Mix(Hex(0xffe1a8), juice, SmoothStep(0.0f, 0.035f, inside));
  const bool seeded = static_cast<int>(segment) % 4 == 1;
  // Subtracting kPi undoes the shift added to angle, putting the seed on its segment's centre
  // line. Segments 1, 5 and 9 get one.
  const Vec2 seed =
      Vec2{std::cos((segment + 0.5f) * step - kPi), std::sin((segment + 0.5f) * step - kPi)} * 0.3f;
  if (seeded && (p - seed).Length() < 0.045f) return Hex(0xfff6dc);
  return juice;
}

// Clear ice: crystal facets, frost at the rim, bright cracks.
Rgb IceAt(Vec2 p, float r) {
  const float depth = Clamp01(0.5f - Dot(p, kLight) * 0.5f);
  Rgb c = Mix(Hex(0xd4f4ff), Hex(0x56aee0), depth);
  const Cell facet = Voronoi(p * 2.6f + Vec2{2.0f, 7.0f}, 81);
  c = Lit(c, (facet.id - 0.5f) * 0.22f);
  c = Mix(c, Hex(0xffffff), SmoothStep(0.03f, 0.008f, facet.edge) * 0.7f);
  if (r > 0.84f) {
    const float frost = Fbm(p * 18.0f, 3, 91);
    c = Mix(c, Hex(0xf2fbff), 0.55f + frost * 0.35f);
    c = Lit(c, Bevel(p) * 0.15f);
  }
  return c;
}

// Bright streaks and small sparkles that make ice look wet and glassy.
void IceGlints(Painter& painter) {
  const float radius = DiscRadius(painter);
  const float pixel = painter.pixel();
  painter.Layer([=](Vec2 p) {
    // Stops the glints where the frosted rim begins.
    if (p.Length() > radius * 0.84f) return Rgba{};
    const float along = (p.x + p.y) * 0.7071f;
    const float streak = SmoothStep(0.08f, 0.02f, std::abs(along - 0.35f)) * 0.35f +
                         SmoothStep(0.04f, 0.01f, std::abs(along - 0.52f)) * 0.3f;
    float sparkle = 0.0f;
    static constexpr std::array<Vec2, 3> kSparkles{{{-0.45f, 0.2f}, {0.35f, -0.4f}, {0.1f, 0.55f}}};
    for (const Vec2 s : kSparkles) {
      const Vec2 d = Abs(p - s);
      // Weighting the smaller offset by 9 makes a four-pointed star: it reaches 0.09 along the
      // axes but only 0.009 in x and y on the diagonals.
      const float arm = std::min(d.x, d.y) * 9.0f + std::max(d.x, d.y);
      sparkle = std::max(sparkle, Coverage(arm - 0.09f, pixel * 3.0f));
    }
    return Paint(Hex(0xffffff), std::max(streak, sparkle));
  });
}

// An archery face: five rings, red and white, on a dark rim.
Rgb BullseyeAt(Vec2 p, float r) {
  if (r > 0.9f) return Lit(Hex(0x4e342e), Bevel(p) * 0.3f);
  // Rings are 0.18 wide, so r = 0.5 gives 2.78, ring 2, which is red; even rings put red at the
  // centre and outermost.
  const int ring = static_cast<int>(r / 0.18f);
  const Rgb c = ring % 2 == 0 ? Hex(0xe53935) : Hex(0xfafafa);
  const float edge = std::abs(Fract(r / 0.18f) - 0.5f);
  return Lit(c, -SmoothStep(0.42f, 0.5f, edge) * 0.25f);
}

}  // namespace

void PaintWoodTarget(Painter& painter) {
  FillDisc(painter, WoodAt);
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x2a160a), 0.025f);
}

void PaintStoneTarget(Painter& painter) {
  FillDisc(painter, StoneAt);
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x2c3138), 0.025f);
}

void PaintFruitTarget(Painter& painter) {
  FillDisc(painter, FruitAt);
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0xa84300), 0.025f);
}

void PaintIceTarget(Painter& painter) {
  FillDisc(painter, IceAt);
  // Glints go on before the shading, so the disc's light and shade also falls across them.
  IceGlints(painter);
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x2f79ad), 0.025f);
}

void PaintBullseye(Painter& painter) {
  FillDisc(painter, BullseyeAt);
  ShadeDisc(painter);
  OutlineDisc(painter, Hex(0x21130e), 0.03f);
}

}  // namespace spindrop::art
