#include <array>

#include "content/art/Painters.h"
#include "platform/render/paint/Shading.h"

namespace spindrop::art {

namespace {

// Lays a soft shadow of a shape, offset down and right, under what follows.
template <class Sd>
void DropShadow(Painter& painter, Sd sd, Vec2 offset, float softness, float alpha) {
  painter.Layer([&](Vec2 p) {
    return Paint({0.0f, 0.0f, 0.0f},
                 (1.0f - SmoothStep(-softness, softness, sd(p - offset))) * alpha);
  });
}

// Polished metal over a flat shape: a bevel lit from the top left near the
// edges, a darker outline.
template <class Sd>
void Metal(Painter& painter, Sd sd, Rgb dark, Rgb light, Rgb outline, float bevel, float line) {
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float d = sd(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    Vec2 normal{sd(p + Vec2{pixel, 0.0f}) - sd(p - Vec2{pixel, 0.0f}),
                sd(p + Vec2{0.0f, pixel}) - sd(p - Vec2{0.0f, pixel})};
    const float length = normal.Length();
    if (length > 0.0f) normal = normal / length;
    const float facing = Dot(normal, kLight);
    const float rim = SmoothStep(-bevel, 0.0f, d);
    const float face = Clamp01(0.5f + p.y * 0.25f - p.x * 0.1f);
    Rgb c = Mix(Mix(dark, light, 0.35f + face * 0.4f), facing > 0 ? light : dark * 0.8f,
                rim * std::abs(facing));
    c = Mix(outline, c, Deeper(d, line, pixel));
    return Paint(c, cover);
  });
}

float StarShape(Vec2 p) { return StarSd(p - Vec2{0.0f, -0.04f}, 0.86f, 0.5f) - 0.06f; }

// Chunky, so that it still reads as a key at 30 pixels.
float KeyShape(Vec2 p) {
  const Vec2 q{(p.x - p.y) * 0.70710678f, (p.x + p.y) * 0.70710678f};
  const float bowDistance = (q - Vec2{-0.5f, 0.0f}).Length();
  const float bow = std::max(bowDistance - 0.42f, 0.16f - bowDistance);
  const float shaft = BoxSd(q, {0.22f, 0.0f}, {0.56f, 0.11f}, 0.04f);
  const float tooth1 = BoxSd(q, {0.5f, -0.2f}, {0.075f, 0.14f}, 0.03f);
  const float tooth2 = BoxSd(q, {0.7f, -0.17f}, {0.07f, 0.11f}, 0.03f);
  return std::min({bow, shaft, tooth1, tooth2});
}

// A dollar sign: an S traced by short segments round two half circles, and
// the bar through it. `half` is the thickness of its strokes.
float DollarSd(Vec2 p, float half) {
  constexpr int kSteps = 14;
  constexpr float kRadius = 0.2f;
  float d = SegmentSd(p, {0.0f, -0.66f}, {0.0f, 0.66f}, half);
  // The upper bowl opens to the lower right, the lower one to the upper left.
  for (const float side : {1.0f, -1.0f}) {
    const Vec2 centre{0.0f, kRadius * side};
    const float from = side > 0.0f ? -0.15f * kPi : 0.85f * kPi;
    Vec2 last = centre + Vec2{std::cos(from), std::sin(from)} * kRadius * 1.25f;
    for (int i = 1; i <= kSteps; ++i) {
      const float a = from + 1.5f * kPi * static_cast<float>(i) / kSteps;
      const Vec2 next = centre + Vec2{std::cos(a) * 1.25f, std::sin(a)} * kRadius;
      d = std::min(d, SegmentSd(p, last, next, half));
      last = next;
    }
  }
  return d;
}

}  // namespace

// A chunky five-point star with a bevel on each arm, gold.
void PaintStar(Painter& painter) {
  DropShadow(painter, StarShape, {0.04f, -0.06f}, 0.05f, 0.35f);
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float d = StarShape(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const Vec2 c = p - Vec2{0.0f, -0.04f};
    // The nearest arm, and which side of its ridge the point is on.
    const float step = 2.0f * kPi / 5.0f;
    const float turn = std::round((Angle(c) - kPi * 0.5f) / step) * step + kPi * 0.5f;
    const Vec2 arm{std::cos(turn), std::sin(turn)};
    const Vec2 side = Cross(arm, c) > 0.0f ? Vec2{-arm.y, arm.x} : Vec2{arm.y, -arm.x};
    const Vec2 normal = side * 0.8f + arm * 0.45f;
    const float brightness = Dot(normal / normal.Length(), kLight);
    Rgb gold = Mix(Hex(0xe88a00), Hex(0xffe46b), 0.5f + 0.5f * brightness);
    gold =
        Mix(gold, Hex(0xfff7c8), SmoothStep(0.16f, 0.0f, (c - Vec2{-0.22f, 0.3f}).Length()) * 0.7f);
    gold = Mix(Hex(0x9c4a00), gold, Deeper(d, 0.07f, pixel));
    return Paint(gold, cover);
  });
}

// A golden key lying corner to corner, bow at the top left.
void PaintKey(Painter& painter) {
  DropShadow(painter, KeyShape, {0.04f, -0.06f}, 0.04f, 0.35f);
  Metal(painter, KeyShape, Hex(0xc98a00), Hex(0xffe27a), Hex(0x7a4d00), 0.07f, 0.045f);
}

// A gold coin with a raised rim and a dollar sign stamped in its face: the
// money of the timed rewards, which is not the stars.
void PaintMoneyCoin(Painter& painter) {
  const float pixel = painter.pixel();
  auto disc = [](Vec2 p) { return p.Length() - 0.9f; };
  DropShadow(painter, disc, {0.04f, -0.06f}, 0.05f, 0.35f);
  Metal(painter, disc, Hex(0xd08a00), Hex(0xffe27a), Hex(0x7a4d00), 0.14f, 0.06f);
  // The face inside the rim, a little lower, with the sign raised from it.
  painter.Layer([&](Vec2 p) {
    const float d = p.Length() - 0.7f;
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const Rgb face = Mix(Hex(0xe39a10), Hex(0xffc93c), Clamp01(0.5f + Dot(p, kLight) * 0.6f));
    return Paint(Mix(Hex(0xa96800), face, Deeper(d, 0.05f, pixel)), cover);
  });
  auto sign = [](Vec2 p) { return DollarSd(p * 1.45f, 0.12f) / 1.45f; };
  DropShadow(painter, sign, {0.025f, -0.035f}, 0.02f, 0.4f);
  Metal(painter, sign, Hex(0xc07800), Hex(0xfff1b0), Hex(0x8a5500), 0.05f, 0.02f);
}

// A steel spike on a bolted plate: the thing a weapon must never hit.
void PaintObstacle(Painter& painter) {
  const float pixel = painter.pixel();
  auto spike = [](Vec2 p) {
    static constexpr std::array<Vec2, 3> kSpike{{{-13.0f, -9.0f}, {13.0f, -9.0f}, {0.0f, 17.2f}}};
    return PolygonSd(p, kSpike) - 0.6f;
  };
  auto plate = [](Vec2 p) { return BoxSd(p, {0.0f, -12.0f}, {18.5f, 5.2f}, 3.0f); };
  painter.Layer([&](Vec2 p) {
    const float d = spike(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const float height = Clamp01((p.y + 9.0f) / 26.0f);
    Rgb c = p.x < 0.0f ? Mix(Hex(0xc9d2da), Hex(0xf4f7f9), height)
                       : Mix(Hex(0x5c6670), Hex(0x8c97a1), height);
    c = Mix(c, Hex(0xffffff), SmoothStep(0.9f, 0.0f, std::abs(p.x)) * 0.35f);
    c = Mix(Hex(0x22272c), c, Deeper(d, 1.3f, pixel));
    return Paint(c, cover);
  });
  painter.Layer([&](Vec2 p) {
    const float d = plate(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    Rgb c = Mix(Hex(0x4a535c), Hex(0x8b96a0), Clamp01((p.y + 17.0f) / 10.0f));
    c = Mix(Hex(0x1f2328), c, Deeper(d, 1.3f, pixel));
    return Paint(c, cover);
  });
  for (const float x : {-11.0f, 11.0f})
    painter.Layer([&](Vec2 p) { return Dome(p, {x, -12.0f}, 2.7f, Hex(0xb8c1c9), pixel); });
}

// A bold golden arrow pointing up, in a 2 x 2 square: the way a target is
// about to turn.
void PaintTurnArrow(Painter& painter) {
  static constexpr std::array<Vec2, 7> kArrow{{{-0.32f, -0.9f},
                                               {0.32f, -0.9f},
                                               {0.32f, 0.05f},
                                               {0.78f, 0.05f},
                                               {0.0f, 0.92f},
                                               {-0.78f, 0.05f},
                                               {-0.32f, 0.05f}}};
  auto arrow = [](Vec2 p) { return PolygonSd(p, kArrow) - 0.04f; };
  DropShadow(painter, arrow, {0.05f, -0.07f}, 0.08f, 0.5f);
  Metal(painter, arrow, Hex(0xc77800), Hex(0xffe066), Hex(0x4a2600), 0.18f, 0.07f);
}

}  // namespace spindrop::art
