#include <cmath>

#include "content/art/DiscShading.h"
#include "content/art/Painters.h"

namespace spindrop::art {

void PaintPiece(Painter& painter, const std::function<void(Painter&)>& paintDisc, int quarter) {
  // At half the piece's density: pieces are debris, seen spinning for a moment.
  const int side = static_cast<int>(std::lround(1.0f / painter.pixel()));
  // The piece sits 0.45 radii out from the centre, turned so its up points outward.
  const float facing = (45.0f + 90.0f * static_cast<float>(quarter)) * kPi / 180.0f;
  const float turn = facing - kPi * 0.5f;
  const float cs = std::cos(turn), sn = std::sin(turn);

  // Only the disc's quarter under the piece is painted.
  Bitmap disc(side, side);
  Painter discPainter(disc, 2.0f);
  const Vec2 middle = Vec2{std::cos(facing), std::sin(facing)} * 0.45f;
  discPainter.Clip(middle - Vec2{0.75f, 0.75f}, middle + Vec2{0.75f, 0.75f});
  paintDisc(discPainter);
  const float pixel = painter.pixel();
  const float discScale = static_cast<float>(side) * 0.5f;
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
    // The disc's bitmap spans 2 x 2 units, y down.
    const Rgba colour = disc.Sample((d.x + 1.0f) * discScale, (1.0f - d.y) * discScale);
    const float exposed = SmoothStep(-0.05f, 0.0f, cut) * 0.35f;
    return Rgba{colour.r * (1.0f - exposed), colour.g * (1.0f - exposed),
                colour.b * (1.0f - exposed), colour.a} *
           cover;
  });
}

}  // namespace spindrop::art
