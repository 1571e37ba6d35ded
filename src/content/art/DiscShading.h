#pragma once

#include "platform/render/paint/Painter.h"
#include "platform/render/paint/Shading.h"

// Lighting shared by every disc, so that targets and bosses read as one set:
// light from the top left, a darker edge, a soft highlight.
namespace spindrop::art {

// The disc's radius, leaving the outermost pixel for the anti-aliased edge.
inline float DiscRadius(const Painter& painter) { return 1.0f - painter.pixel(); }

// A ring's bevel: +1 where its surface faces the light, -1 where it faces away.
inline float Bevel(Vec2 p) {
  const float length = p.Length();
  return length > 0.0f ? Dot(p / length, kLight) : 0.0f;
}

// The shortest turn from angle b to angle a, in radians.
inline float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 2.0f * kPi);
  if (d > kPi) d -= 2.0f * kPi;
  if (d < -kPi) d += 2.0f * kPi;
  return d;
}

// A disc face: `colourAt(p, r)` gives the colour inside the disc.
template <class ColourAt>
void FillDisc(Painter& painter, ColourAt colourAt) {
  const float radius = DiscRadius(painter);
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float r = p.Length();
    const float cover = Coverage(r - radius, pixel);
    if (cover <= 0.0f) return Rgba{};
    return Paint(colourAt(p, r / radius), cover);
  });
}

// Lays the light over a finished disc face.
inline void ShadeDisc(Painter& painter) {
  const float radius = DiscRadius(painter);
  const float pixel = painter.pixel();
  painter.Layer([=](Vec2 p) {
    const float cover = Coverage(p.Length() - radius, pixel);
    if (cover <= 0.0f) return Rgba{};
    const float r = p.Length() / radius;
    const float towardLight = Dot(p, kLight) / radius;
    const float shadow = SmoothStep(0.72f, 1.0f, r) * 0.22f + std::max(0.0f, -towardLight) * 0.16f;
    const Vec2 glint = p - Vec2{-0.38f, 0.46f};
    const float highlight = (1.0f - SmoothStep(0.0f, 0.42f, glint.Length())) * 0.22f;
    const Rgba dark = Paint({0.0f, 0.0f, 0.0f}, shadow * cover);
    return Paint({1.0f, 1.0f, 1.0f}, highlight * cover).Over(dark);
  });
}

// A thin dark line around the disc so it stands off any background.
inline void OutlineDisc(Painter& painter, Rgb colour, float width) {
  const float radius = DiscRadius(painter);
  const float pixel = painter.pixel();
  painter.Layer([=](Vec2 p) {
    const float d = p.Length() - radius;
    return Paint(colour, Coverage(d, pixel) * (1.0f - Deeper(d, width, pixel)));
  });
}

}  // namespace spindrop::art
