/*
 * Draws each weapon as a stack of parts, where a part is a signed distance function for the shape
 * paired with a shading function for its colour. Small factories return these functions as
 * closures, and Part turns a pair into one layer with antialiasing and an outline. Each design
 * paints from back to front, so the order of its calls decides which part hides a joint.
 * PaintWeapon picks a design from a table by number, then recolours the finished pixels for
 * numbers beyond the first round of designs.
 */
#include <array>
#include <vector>

#include "content/art/Painters.h"
#include "platform/render/paint/Shading.h"

// Weapons in 36 x 160 units, pointing up: the blade takes the upper half (it
// is what sticks), guard at the middle, handle and pommel below.
namespace spindrop::art {

namespace {

const Rgb kWhite{1.0f, 1.0f, 1.0f};

// One part of a weapon: its shape and its shading, outlined in a darker tone
// of its own colour so the weapon reads on any target.
template <class Sd, class Shade>
void Part(Painter& painter, Sd sd, Shade shade, float outline = 1.5f) {
  // The shade function receives the distance as well as the point, negative inside, which lets it
  // place glints by depth from the edge. The outline is 30% of the shaded colour, so it follows
  // the light across the part.
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float d = sd(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const Rgb c = shade(p, d);
    return Paint(Mix(c * 0.3f, c, Deeper(d, outline, pixel)), cover);
  });
}

// A ground blade: the flat on the left of the ridge catches the light, the
// bevel on the right is darker, and the edge glints.
auto Steel(Rgb base, float ridge) {
  return [=](Vec2 p, float d) {
    Rgb c = Lit(base, p.x < ridge ? 0.2f + p.y * 0.002f : -0.2f);
    // The glint is strongest from 1.4 units deep outwards and gone by 3.2, so it shows mainly just
    // inside the default 1.5 unit outline.
    return Mix(c, kWhite, SmoothStep(-3.2f, -1.4f, d) * 0.45f);
  };
}

// Something round in section (a grip, a haft): lit on its left.
auto Round(Rgb base, float centre, float halfWidth) {
  return [=](Vec2 p, float) {
    // Runs from -1 at the left edge to 1 at the right. The light is 0.05 at the left, peaks near
    // 0.33 at u = -0.25 and drops to -0.45 at the right, so centre and halfWidth must match the
    // shape being shaded.
    const float u = (p.x - centre) / halfWidth;
    return Lit(base, 0.3f - u * 0.25f - u * u * 0.5f);
  };
}

// A grip wound with a strap of another colour.
auto Wrapped(Rgb base, Rgb strap, float halfWidth, float pitch) {
  return [=](Vec2 p, float d) {
    // The x term slants the bands. One pitch holds both colours, so a pitch of 7 gives 3.5 units
    // of each. The shading below assumes a grip centred on x = 0.
    const float band = Fract((p.y + p.x * 0.6f) / pitch);
    const Rgb c = band < 0.5f ? base : strap;
    return Round(c, 0.0f, halfWidth)(p, d);
  };
}

// A wooden haft: grain along its length.
auto Wooden(Rgb base, float centre, float halfWidth) {
  return [=](Vec2 p, float d) {
    // Noise is sampled fifteen times more coarsely along the haft than across it, which stretches
    // it into streaks.
    const float grain = Fbm({p.x * 0.9f, p.y * 0.06f}, 3, 201);
    return Lit(Round(base, centre, halfWidth)(p, d), (grain - 0.5f) * 0.45f);
  };
}

auto Box(Vec2 centre, Vec2 half, float round) {
  return [=](Vec2 p) { return BoxSd(p, centre, half, round); };
}
// Far from the polygon its box's distance will do: nothing is drawn there, and
// the box is much cheaper than every edge of a wavy blade.
auto Poly(std::vector<Vec2> corners) {
  // Needs at least one corner, as front() on an empty vector is undefined.
  Vec2 low = corners.front(), high = corners.front();
  for (const Vec2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  // The polygon lies within its box, so a point over 8 units from the box is at least that far
  // from the polygon. Effects outside a shape must stay within this distance, or they would follow
  // the box instead; the flame sword's glow reaches 4.
  constexpr float kNear = 8.0f;
  return [corners = std::move(corners), centre = (low + high) * 0.5f,
          half = (high - low) * 0.5f](Vec2 p) {
    const float box = BoxSd(p, centre, half);
    return box > kNear ? box : PolygonSd(p, corners);
  };
}
void Gem(Painter& painter, Vec2 centre, float radius, Rgb colour) {
  const float pixel = painter.pixel();
  // One unit of room around the radius leaves space for the softened edge while the layer stays
  // limited to a small square.
  const Vec2 reach{radius + 1.0f, radius + 1.0f};
  painter.Layer(centre - reach, centre + reach,
                [=](Vec2 p) { return Dome(p, centre, radius, colour, pixel); });
}

// Corners of a blade whose two sides follow functions of height, from y0 up
// to y1, closed by a point at the tip.
template <class Left, class Right>
std::vector<Vec2> Blade(float y0, float y1, Vec2 tip, Left left, Right right) {
  // Goes up the right side, over the tip and back down the left, so the outline is one loop that
  // doesn't cross itself. That makes 25 + 1 + 25 corners. Detail in the side functions finer than
  // (y1 - y0) / 24 is lost.
  std::vector<Vec2> corners;
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const float y = y0 + (y1 - y0) * static_cast<float>(i) / kSteps;
    corners.push_back({right(y), y});
  }
  corners.push_back(tip);
  for (int i = kSteps; i >= 0; --i) {
    const float y = y0 + (y1 - y0) * static_cast<float>(i) / kSteps;
    corners.push_back({left(y), y});
  }
  return corners;
}

void KitchenKnife(Painter& painter) {
  Part(painter, Box({0, -42}, {7, 35}, 5), Round(Hex(0x2e3338), 0, 7));
  for (const float y : {-22.0f, -42.0f, -62.0f}) Gem(painter, {0, y}, 2.4f, Hex(0xcfd8dc));
  // The collar comes after the handle and covers its top end.
  Part(painter, Box({0, -6}, {8.5f, 3}, 1.5f), Round(Hex(0xa7b1b9), 0, 8.5f));
  Part(painter, Poly({{-7, -3}, {8, -3}, {9, 32}, {7.5f, 50}, {3, 64}, {-5, 77}, {-7, 72}}),
       Steel(Hex(0xd2dbe0), 2.0f));
}

void Dagger(Painter& painter) {
  Part(painter, Box({0, -37}, {6, 28}, 3), Wrapped(Hex(0xb71c1c), Hex(0x7f1010), 6, 7));
  Part(painter, Poly({{-8, 0}, {8, 0}, {9.5f, 26}, {6, 56}, {0, 78}, {-6, 56}, {-9.5f, 26}}),
       Steel(Hex(0xe3e9ee), 0.0f));
  // Painted after the blade, so the guard hides the blade's square base.
  Part(painter, Box({0, -3}, {15, 3.5f}, 2), Round(Hex(0xf2b632), 0, 15));
  for (const float x : {-15.0f, 15.0f}) Gem(painter, {x, -3}, 4.3f, Hex(0xf2b632));
  Gem(painter, {0, -70}, 7.5f, Hex(0xf2b632));
}

void Kunai(Painter& painter) {
  Part(painter, Box({0, -34}, {4.5f, 31}, 2), Wrapped(Hex(0xdcc292), Hex(0xc62828), 4.5f, 6));
  Part(
      painter,
      [](Vec2 p) {
        // A ring: the larger of the distances to the outer circle and to the hole. At r = 6 it is
        // -1.4, inside the metal; at r = 3 it is 1.6, in the hole.
        const float r = (p - Vec2{0, -70}).Length();
        return std::max(r - 8.5f, 4.6f - r);
      },
      Round(Hex(0x52616b), 0, 8.5f));
  Part(painter, Box({0, 0}, {5.5f, 3}, 1.5f), Round(Hex(0x52616b), 0, 5.5f));
  Part(painter, Poly({{0, 78}, {11, 30}, {4.5f, 2}, {-4.5f, 2}, {-11, 30}}),
       Steel(Hex(0x6f8591), 0.0f));
}

void Hatchet(Painter& painter) {
  Part(painter, Box({-2, -8}, {5, 70}, 4), Wooden(Hex(0xa0703f), -2, 5));
  Part(painter, Poly({{-11, 46}, {-11, 70}, {3, 72}, {17, 79}, {17, 30}, {3, 46}}),
       [](Vec2 p, float d) {
         Rgb c = Lit(Hex(0xaebcc4), p.x < 4.0f ? -0.05f : 0.12f);
         // The second step limits the glint to x beyond 10, so only the cutting edge on the right
         // shines and not the back of the head.
         return Mix(c, kWhite, SmoothStep(-3.0f, -1.2f, d) * SmoothStep(10.0f, 14.0f, p.x) * 0.6f);
       });
  Gem(painter, {-4, 58}, 2.4f, Hex(0x7d8b94));
}

void Sword(Painter& painter) {
  Part(painter, Box({0, -35}, {4.8f, 25}, 2.5f), Wrapped(Hex(0x1565c0), Hex(0x42a5f5), 4.8f, 6));
  Gem(painter, {0, -67}, 7.0f, Hex(0x9fb0ba));
  Part(painter, Poly({{-6, -3}, {6, -3}, {6, 64}, {0, 79}, {-6, 64}}), [](Vec2 p, float d) {
    const Rgb c = Steel(Hex(0xdfe6ea), 0.0f)(p, d);
    // A darker groove 2.8 units wide down the middle, stopping short of the guard and the tip.
    const bool fuller = std::abs(p.x) < 1.4f && p.y > 4.0f && p.y < 56.0f;
    return fuller ? Lit(c, -0.3f) : c;
  });
  Part(painter, Box({0, -6}, {17, 3.5f}, 2), Round(Hex(0x7f95a1), 0, 17));
  Gem(painter, {0, -6}, 3.6f, Hex(0x1e88e5));
}

void Cleaver(Painter& painter) {
  Part(painter, Box({0, -42}, {6.5f, 35}, 4), Wooden(Hex(0x6d4c41), 0, 6.5f));
  for (const float y : {-28.0f, -56.0f}) Gem(painter, {0, y}, 2.4f, Hex(0xcfd8dc));
  Part(painter, Box({0, -4}, {6, 4}, 1.5f), Round(Hex(0x9eaab2), 0, 6));
  auto blade = Poly({{-16, 2}, {15, 2}, {15, 73}, {11, 78}, {-16, 78}});
  Part(
      painter,
      [&](Vec2 p) {
        // Cuts a round hole of radius 3.6 out of the blade: at the hole's centre the second term
        // is 3.6, so the point counts as outside.
        return std::max(blade(p), 3.6f - (p - Vec2{-9.5f, 70}).Length());
      },
      [](Vec2 p, float d) {
        // The flat darkens slowly from 0.05 at its left edge to -0.05 at x = 9, where the bevel
        // drops to -0.22.
        Rgb c = Lit(Hex(0xc3ccd2), p.x < 9.0f ? 0.05f - (p.x + 16.0f) * 0.004f : -0.22f);
        return Mix(c, kWhite, SmoothStep(-3.0f, -1.2f, d) * 0.4f);
      });
}

void Katana(Painter& painter) {
  Part(painter, Box({0, -40}, {5, 32}, 3), [](Vec2 p, float d) {
    // Below 0.55 this is a diamond centred in each 7 unit period, 2.75 units to either side and
    // about 1.9 up and down.
    const float diamond = std::abs(Fract(p.y / 7.0f) - 0.5f) * 2.0f + std::abs(p.x / 5.0f);
    const Rgb c = diamond < 0.55f ? Hex(0xe8e8e8) : Hex(0x1d1d1d);
    return Round(c, 0, 5)(p, d);
  });
  Part(painter, Box({0, -74}, {5.5f, 3}, 1.5f), Round(Hex(0xd4a017), 0, 5.5f));
  auto curve = [](float y) {
    // Zero at the blade's base and 1 at y = 72, so the sideways bend grows with the square of the
    // height: about 2.9 units at y = 66.
    const float t = (y + 1.0f) / 73.0f;
    return 3.5f * t * t;
  };
  // The edge takes only 0.8 of the bend that the spine takes in full, so the blade narrows
  // slightly, from 9.5 units to about 8.9 at y = 66.
  auto edge = [&](float y) { return 5.0f + curve(y) * 0.8f; };
  Part(painter,
       Poly(Blade(
           -1, 66, {curve(79) + 1.0f, 79}, [&](float y) { return -4.5f + curve(y); }, edge)),
       [&](Vec2 p, float d) {
         // Built from the same edge function, so the pale band stays about 3.5 units wide along
         // the whole curve, with a small ripple.
         const float hamon = edge(p.y) - 3.5f + std::sin(p.y * 0.6f) * 0.8f;
         const Rgb c = p.x > hamon ? Hex(0xf4f7f8) : Hex(0xaebbc2);
         return Mix(c, kWhite, SmoothStep(-2.5f, -1.2f, d) * 0.3f);
       });
  Part(painter, Box({0, -5}, {13, 3.2f}, 3), Round(Hex(0x8d6e1f), 0, 13));
  Part(painter, Box({0, 0}, {5.5f, 3}, 1), Round(Hex(0xe0b03a), 0, 5.5f));
}

void CrystalDagger(Painter& painter) {
  Part(painter, Box({0, -37}, {4.5f, 26}, 2), Wrapped(Hex(0x311b92), Hex(0xd4a017), 4.5f, 8));
  Part(painter, Poly({{0, -79}, {7, -70}, {0, -61}, {-7, -70}}),
       [](Vec2 p, float) { return Lit(Hex(0x4dd0e1), p.x < 0.0f ? 0.35f : -0.1f); });
  Part(painter, Poly({{0, 79}, {10, 42}, {7, 5}, {-7, 5}, {-10, 42}}), [](Vec2 p, float d) {
    Rgb c = Mix(Hex(0x8e24aa), Hex(0x5ee2f0), Clamp01(p.y / 79.0f));
    // Lightening above y = 42, where the outline is widest, splits the blade into four facets.
    c = Lit(c, (p.x < 0.0f ? 0.25f : -0.15f) + (p.y > 42.0f ? 0.1f : 0.0f));
    return Mix(c, kWhite, SmoothStep(-2.5f, -1.0f, d) * 0.6f);
  });
  Part(painter, Poly({{-17, 8}, {-6, 2}, {6, 2}, {17, 8}, {12, -4}, {-12, -4}}),
       Round(Hex(0xf2b632), 0, 17));
  Gem(painter, {0, 1}, 3.8f, Hex(0x26c6da));
}

void Sai(Painter& painter) {
  Part(painter, Box({0, -40}, {4.2f, 30}, 2), Wrapped(Hex(0x5d4037), Hex(0xc8a97e), 4.2f, 5));
  Gem(painter, {0, -73}, 5.0f, Hex(0xaab6be));
  // Both prongs go on before the blade, which then covers their inner ends. Their shading spans
  // the whole width of 28 units, so the left prong comes out lighter than the right.
  for (const float side : {-1.0f, 1.0f}) {
    Part(
        painter,
        [=](Vec2 p) {
          return std::min(SegmentSd(p, {0, -3}, {12 * side, 4}, 2.4f),
                          SegmentSd(p, {12 * side, 4}, {13.5f * side, 24}, 2.2f));
        },
        Round(Hex(0xb7c3ca), 0, 14));
  }
  Part(painter, Poly({{-3, -4}, {3, -4}, {3, 68}, {0, 79}, {-3, 68}}), Steel(Hex(0xd5dde2), 0.0f));
  Part(painter, Box({0, -4}, {5, 2.5f}, 1), Round(Hex(0x8d9aa3), 0, 5));
}

void FlameSword(Painter& painter) {
  auto left = [](float y) { return -6.5f + 2.0f * std::sin(y * 0.22f); };
  // The phase of 0.5 puts this side's waves out of step with the left's, so the blade sways rather
  // than swelling and pinching evenly.
  auto right = [](float y) { return 6.5f + 2.0f * std::sin(y * 0.22f + 0.5f); };
  auto blade = Poly(Blade(-3, 62, {0, 79}, left, right));
  // The glow is the lowest layer and lies only outside the blade: 0.45 opaque at its edge, 0.225
  // at 2 units and nothing at 4.
  painter.Layer([&](Vec2 p) {
    const float d = blade(p);
    return d > 0.0f ? Paint(Hex(0xff7a00), (1.0f - SmoothStep(0.0f, 4.0f, d)) * 0.45f) : Rgba{};
  });
  Part(painter, Box({0, -36}, {4.5f, 25}, 2.5f), Wrapped(Hex(0x6d1f14), Hex(0x1c1c1c), 4.5f, 6));
  Part(painter, Poly({{0, -80}, {6, -66}, {-6, -66}}), Round(Hex(0x37474f), 0, 6));
  Part(
      painter, blade,
      [](Vec2 p, float d) {
        Rgb c = Mix(Hex(0xe0400f), Hex(0xffb300), Clamp01(p.y / 79.0f));
        // The pale core appears from 3 units deep and is full at 6, which only the middle of this
        // blade reaches.
        c = Mix(c, Hex(0xfff59d), SmoothStep(-3.0f, -6.0f, d) * 0.8f);
        return c;
      },
      1.2f);
  Part(painter, Poly({{-17, 4}, {-9, -7}, {9, -7}, {17, 4}, {8, -1}, {-8, -1}}),
       Round(Hex(0x455a64), 0, 17));
}

void BoneKnife(Painter& painter) {
  Part(painter, Box({0, -40}, {5.5f, 33}, 3), Round(Hex(0x4e342e), 0, 5.5f));
  for (const float y : {-14.0f, -66.0f})
    Part(painter, Box({0, y}, {6.2f, 2.2f}, 1), Round(Hex(0x26a69a), 0, 6.2f));
  auto spine = [](float y) { return -6.0f + 4.0f * Clamp01((y - 40.0f) / 40.0f); };
  auto teeth = [](float y) {
    // A sawtooth that falls from 7 to 4.5 every 6 units, then a plain taper towards the tip. Blade
    // samples it about every 2.7 units, so the teeth's final shape also depends on its step count
    // and on y0 and y1.
    return y < 56.0f ? 7.0f - 2.5f * Fract(y / 6.0f) : 7.0f - (y - 56.0f) * 0.3f;
  };
  Part(painter, Poly(Blade(-3, 62, {-1.5f, 79}, spine, teeth)), [](Vec2 p, float d) {
    const float streak = Fbm({p.x * 0.5f, p.y * 0.08f}, 3, 211);
    Rgb c = Lit(Hex(0xeadcbc), (streak - 0.5f) * 0.35f);
    return Round(c, 0.5f, 7.0f)(p, d);
  });
}

void RoyalDagger(Painter& painter) {
  Part(painter, Box({0, -37}, {5, 27}, 2.5f), Wrapped(Hex(0x6a1b9a), Hex(0xf2b632), 5, 7));
  Gem(painter, {0, -70}, 7.0f, Hex(0xf2b632));
  // The red stone must follow the larger gold one, which would otherwise cover it and leaves a
  // gold setting around it.
  Gem(painter, {0, -70}, 3.2f, Hex(0xd50000));
  Part(painter, Poly({{-8, 0}, {8, 0}, {7, 50}, {0, 79}, {-7, 50}}), Steel(Hex(0xffc928), 0.0f));
  Part(painter, Box({0, -3}, {16, 4}, 3), Round(Hex(0xe6a817), 0, 16));
  Gem(painter, {0, -3}, 4.0f, Hex(0xd50000));
}

using Design = void (*)(Painter&);
// The position in this table is the design's number, so reordering changes which weapon a number
// gives. An entry left out would be a null pointer, which must not be called.
constexpr std::array<Design, kWeaponDesigns> kDesigns{
    KitchenKnife, Dagger,        Kunai, Hatchet,    Sword,     Cleaver,
    Katana,       CrystalDagger, Sai,   FlameSword, BoneKnife, RoyalDagger};

}  // namespace

// The number must not be negative, since a negative remainder would index far outside the table.
// With twelve designs, 25 picks entry 1, the dagger, in round 2, which gives turns = 0.58.
void PaintWeapon(Painter& painter, int number) {
  kDesigns[static_cast<std::size_t>(number % kWeaponDesigns)](painter);
  const int round = number / kWeaponDesigns;
  if (round == 0) return;
  // Later numbers: the same shapes, coloured anew, steel included.
  const float turns = Fract(0.29f * static_cast<float>(round));
  const Rgb tint = HueTurn(Hex(0xff7a3d), turns);
  painter.Map([=](Rgba p) {
    // Colours are stored multiplied by alpha, so they are divided by it before the hue is turned
    // and multiplied back at the end. Clear pixels leave here, which avoids dividing by zero.
    if (p.a <= 0.0f) return p;
    const Rgb c = HueTurn({p.r / p.a, p.g / p.a, p.b / p.a}, turns);
    const float luma = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    // Turning the hue does little to grey steel, so 45% of a tint scaled by the pixel's brightness
    // is mixed in. The factor 1.5 can push a channel past 1, hence the clamps.
    const Rgb tinted = Mix(c,
                           Rgb{Clamp01(luma * tint.r * 1.5f), Clamp01(luma * tint.g * 1.5f),
                               Clamp01(luma * tint.b * 1.5f)},
                           0.45f);
    return Rgba{tinted.r * p.a, tinted.g * p.a, tinted.b * p.a, p.a};
  });
}

}  // namespace spindrop::art
