#include <cmath>

#include "content/art/Painters.h"
#include "platform/render/paint/Shading.h"

// The program's icon in a 2 x 2 square: the wooden target with a knife stuck
// in it from below, on a rounded tile in the colours of the night backdrop.
namespace spindrop::art {

namespace {

constexpr float kTileRound = 0.42f;
constexpr Vec2 kTargetCentre{0.0f, 0.28f};
constexpr float kTargetRadius = 0.62f;
constexpr float kKnifeTilt = 14.0f;  // degrees, so the knife reads as thrown
constexpr Vec2 kKnifeSize{0.3f, 1.34f};
constexpr Vec2 kKnifeCentre{0.1f, -0.3f};

// Paints a part of `iconSize` icon units into a bitmap of its own, at the
// icon's resolution; the part paints in its own units, `unitsWide` across.
template <class Paint>
Bitmap PaintPart(const Painter& icon, Vec2 iconSize, float unitsWide, Paint paint) {
  const int width = std::max(1, static_cast<int>(std::ceil(iconSize.x / icon.pixel())));
  const int height = std::max(1, static_cast<int>(std::ceil(iconSize.y / icon.pixel())));
  Bitmap bitmap(width, height);
  Painter painter(bitmap, unitsWide);
  paint(painter);
  return bitmap;
}

// Lays a painted part over the icon, centred at `centre`, turned by `degrees`.
void LayPart(Painter& icon, const Bitmap& part, Vec2 centre, Vec2 size, float degrees) {
  const float radians = degrees * kPi / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  const float reach = std::hypot(size.x, size.y) * 0.5f;
  icon.Layer(centre - Vec2{reach, reach}, centre + Vec2{reach, reach}, [&](Vec2 p) {
    const Vec2 d = p - centre;
    const Vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};  // undo the turn
    const float u = (local.x / size.x + 0.5f) * static_cast<float>(part.width());
    const float v = (0.5f - local.y / size.y) * static_cast<float>(part.height());
    return part.Sample(u, v);
  });
}

}  // namespace

void PaintAppIcon(Painter& painter) {
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float d = BoxSd(p, {}, {1.0f - pixel, 1.0f - pixel}, kTileRound);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const Rgb fill = Mix(Hex(0x141433), Hex(0x2d3577), Clamp01(p.y * 0.5f + 0.5f));
    return Paint(Mix(Hex(0x6c7bd9), fill, Deeper(d, 0.06f, pixel)), cover);
  });
  const Vec2 targetSize{kTargetRadius * 2.0f, kTargetRadius * 2.0f};
  LayPart(painter, PaintPart(painter, targetSize, 2.0f, PaintWoodTarget), kTargetCentre, targetSize,
          0.0f);
  const Bitmap knife =
      PaintPart(painter, kKnifeSize, 36.0f, [](Painter& part) { PaintWeapon(part, 0); });
  LayPart(painter, knife, kKnifeCentre, kKnifeSize, kKnifeTilt);
}

}  // namespace spindrop::art
