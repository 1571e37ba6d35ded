/*
 * Paints the full-screen backdrop in two steps: one opaque layer covering the whole canvas, then
 * 26 faint dots blended over it. Positions are worked out as shares of the canvas's half size, so
 * the picture follows any aspect ratio. The boss flag picks the palette and the dots' seed, while
 * the drawing steps stay the same.
 */
#include "content/art/Painters.h"
#include "platform/render/paint/Shading.h"

namespace spindrop::art {

namespace {

struct Palette {
  Rgb top, bottom, glow, pattern, dots;
  Vec2 glowAt;  // as shares of the half size
  float glowStrength;
  float vignette;
};

// The glow sits a little above the centre here, near the bottom edge in kBoss.
constexpr Palette kPlay{Hex(0x1c2152), Hex(0x4a3f93), Hex(0x6f8cff), Hex(0xffffff),
                        Hex(0xa8c4ff), {0.0f, 0.25f}, 0.22f,         0.5f};
constexpr Palette kBoss{Hex(0x14050a), Hex(0x6e1410), Hex(0xff5a1f), Hex(0xff9a7a),
                        Hex(0xffa040), {0.0f, -0.9f}, 0.35f,         0.65f};

// The gradient, a soft light, a faint diamond lattice and the vignette, in one pass.
void Backdrop(Painter& painter, const Palette& palette) {
  const Vec2 half = painter.half();
  const float cell = std::max(half.x, half.y) / 8.0f;
  painter.Layer([&](Vec2 p) {
    const Vec2 share{p.x / half.x, p.y / half.y};
    Rgb c = Mix(palette.bottom, palette.top, Clamp01(share.y * 0.5f + 0.5f));
    // Scaling x by the aspect measures both axes in half heights, which keeps the glow round on a
    // wide canvas.
    const Vec2 fromGlow{(share.x - palette.glowAt.x) * half.x / half.y, share.y - palette.glowAt.y};
    c = Mix(c, palette.glow,
            (1.0f - SmoothStep(0.0f, 0.9f, fromGlow.Length())) * palette.glowStrength);
    // u and v run along the two diagonals, so their whole-number crossings form the diamonds.
    const float u = Fract((p.x + p.y) / cell), v = Fract((p.x - p.y) / cell);
    const float line = std::min({u, 1.0f - u, v, 1.0f - v}) * cell;
    c = Mix(c, palette.pattern, SmoothStep(2.5f, 0.5f, line) * 0.05f);
    const float edge = Vec2{share.x * 0.85f, share.y}.Length();
    // With a vignette of 0.5, a corner (edge about 1.31) keeps roughly half its brightness.
    c = c * (1.0f - SmoothStep(0.55f, 1.35f, edge) * palette.vignette);
    return Paint(c, 1.0f);
  });
}

// Soft out-of-focus dots scattered over the backdrop.
void Dots(Painter& painter, const Palette& palette, int seed) {
  const Vec2 half = painter.half();
  const float unit = std::max(half.x, half.y) / 960.0f;
  constexpr int kDots = 26;
  for (int i = 0; i < kDots; ++i) {
    // The second Hash argument separates x, y, radius and alpha, so a dot's size is not tied to
    // its place.
    const Vec2 centre{(Hash(i, 0, seed) * 2.0f - 1.0f) * half.x,
                      (Hash(i, 1, seed) * 2.0f - 1.0f) * half.y};
    const float radius = (18.0f + Hash(i, 2, seed) * 60.0f) * unit;
    const float alpha = 0.04f + Hash(i, 3, seed) * 0.07f;
    // The fade reaches zero at the radius, so this box cuts nothing visible off.
    const Vec2 reach{radius, radius};
    painter.Layer(centre - reach, centre + reach, [&](Vec2 p) {
      const float r = (p - centre).Length() / radius;
      return Paint(palette.dots, (1.0f - SmoothStep(0.6f, 1.0f, r)) * alpha);
    });
  }
}

}  // namespace

void PaintBackground(Painter& painter, bool boss) {
  const Palette& palette = boss ? kBoss : kPlay;
  Backdrop(painter, palette);
  Dots(painter, palette, boss ? 303 : 301);
}

}  // namespace spindrop::art
