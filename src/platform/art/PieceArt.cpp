#include <cmath>

#include "platform/art/DiscShading.h"
#include "platform/art/Painters.h"

namespace spindrop::art {

namespace {

// The disc's colour at a point of its own 2 x 2 units, blended between pixels.
Rgba Sample(const Bitmap& disc, Vec2 p) {
  const float scale = static_cast<float>(disc.width()) * 0.5f;
  const float fx = (p.x + 1.0f) * scale - 0.5f, fy = (1.0f - p.y) * scale - 0.5f;
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
  auto at = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= disc.width() || py >= disc.height()) return Rgba{};
    return disc.at(px, py);
  };
  auto mix = [](Rgba a, Rgba b, float t) {
    return Rgba{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
  };
  return mix(mix(at(x, y), at(x + 1, y), tx), mix(at(x, y + 1), at(x + 1, y + 1), tx), ty);
}

}  // namespace

void PaintPiece(Painter& painter, const std::function<void(Painter&)>& paintDisc, int quarter) {
  // At half the piece's density: pieces are debris, seen spinning for a moment.
  const int side = static_cast<int>(std::lround(1.0f / painter.pixel()));
  Bitmap disc(side, side);
  Painter discPainter(disc, 2.0f);
  paintDisc(discPainter);

  // The piece sits 0.45 radii out from the centre, turned so its up points outward.
  const float facing = (45.0f + 90.0f * static_cast<float>(quarter)) * kPi / 180.0f;
  const float turn = facing - kPi * 0.5f;
  const float cs = std::cos(turn), sn = std::sin(turn);
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 q) {
    const Vec2 local{q.x, q.y + 0.45f};
    const Vec2 d{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
    const float r = d.Length();
    // Jagged break lines along both sides of the quarter.
    const float jag = (Fbm({r * 9.0f, static_cast<float>(quarter) * 3.0f}, 2, 171) - 0.5f) * 0.3f;
    const float limit = kPi * 0.25f - 0.06f + jag;
    const float cut = (std::abs(AngleBetween(Angle(d), facing)) - limit) * r;
    const float cover = Coverage(cut, pixel);
    if (cover <= 0.0f) return Rgba{};
    const Rgba colour = Sample(disc, d);
    const float exposed = SmoothStep(-0.05f, 0.0f, cut) * 0.35f;
    return Rgba{colour.r * (1.0f - exposed), colour.g * (1.0f - exposed),
                colour.b * (1.0f - exposed), colour.a} *
           cover;
  });
}

}  // namespace spindrop::art
