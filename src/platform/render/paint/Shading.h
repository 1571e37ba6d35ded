#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/common/Vec2.h"
#include "platform/render/paint/Bitmap.h"

// The small vocabulary the painters share: colours, signed distances (negative
// inside a shape), anti-aliased coverage and noise. All inline: they run once
// per pixel.
namespace spindrop::art {

// Every picture is lit from the top left; a unit vector.
inline constexpr Vec2 kLight{-0.6f, 0.8f};

struct Rgb {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  constexpr Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
  constexpr Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
  constexpr Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  constexpr Rgb operator*(Rgb o) const { return {r * o.r, g * o.g, b * o.b}; }
};

constexpr Rgb Hex(std::uint32_t rgb) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f,
          static_cast<float>(rgb >> 8 & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}
// std::floor is a library call on the baseline x86-64 target; this is not,
// and the painters call it for nearly every pixel. For |v| below 2^31.
inline float Floor(float v) {
  const float truncated = static_cast<float>(static_cast<int>(v));
  return truncated > v ? truncated - 1.0f : truncated;
}
inline float Fract(float v) { return v - Floor(v); }

// An opaque colour scaled by coverage, ready to lay over what is below.
inline Rgba Paint(Rgb c, float alpha) {
  const float a = Clamp01(alpha);
  return {c.r * a, c.g * a, c.b * a, a};
}
// Brightens (light > 0) or darkens (light < 0) a colour, staying in range.
inline Rgb Lit(Rgb c, float light) {
  if (light >= 0.0f) return Mix(c, {1.0f, 1.0f, 1.0f}, std::min(light, 1.0f));
  return c * std::max(0.0f, 1.0f + light);
}

// The share of a pixel inside a shape whose edge is `distance` away.
inline float Coverage(float distance, float pixel) { return Clamp01(0.5f - distance / pixel); }
// The share of a pixel lying more than `depth` inside a shape: what an
// outline of that width leaves of the fill.
inline float Deeper(float distance, float depth, float pixel) {
  return Coverage(distance + depth, pixel);
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 Abs(Vec2 p) { return {std::abs(p.x), std::abs(p.y)}; }
inline float Angle(Vec2 p) { return std::atan2(p.y, p.x); }

// A box of half-size `half` with corners rounded by `round`.
inline float BoxSd(Vec2 p, Vec2 centre, Vec2 half, float round = 0.0f) {
  const Vec2 q = Abs(p - centre) - half + Vec2{round, round};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// Distance to a segment minus a half thickness: a capsule.
inline float SegmentSd(Vec2 p, Vec2 a, Vec2 b, float halfThickness) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return (pa - ba * h).Length() - halfThickness;
}

// Any simple polygon, by its corners in order.
inline float PolygonSd(Vec2 p, std::span<const Vec2> v) {
  float d = Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A five-point star with outer radius r, pointing up; `inner` is the share of
// the radius at which the arms meet.
inline float StarSd(Vec2 p, float r, float inner) {
  const Vec2 k1{0.809016994f, -0.587785252f};
  const Vec2 k2{-k1.x, k1.y};
  p.x = std::abs(p.x);
  p = p - k1 * (std::max(Dot(k1, p), 0.0f) * 2.0f);
  p = p - k2 * (std::max(Dot(k2, p), 0.0f) * 2.0f);
  p.x = std::abs(p.x);
  p.y -= r;
  const Vec2 ba{0.587785252f * inner, 0.809016994f * inner - 1.0f};
  const float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
  return (p - ba * h).Length() * (p.y * ba.x - p.x * ba.y > 0.0f ? 1.0f : -1.0f);
}

// Noise: deterministic, so the same name always paints the same picture.
inline float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

inline float ValueNoise(Vec2 p, int seed) {
  const float fx = Floor(p.x), fy = Floor(p.y);
  const int x = static_cast<int>(fx), y = static_cast<int>(fy);
  float tx = p.x - fx, ty = p.y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const float a = Hash(x, y, seed), b = Hash(x + 1, y, seed);
  const float c = Hash(x, y + 1, seed), d = Hash(x + 1, y + 1, seed);
  return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

// Fractal noise, about 0 to 1.
inline float Fbm(Vec2 p, int octaves, int seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(p, seed + i * 17) * amplitude;
    total += amplitude;
    amplitude *= 0.5f;
    p = Vec2{p.x * 1.97f + 3.1f, p.y * 2.03f - 1.7f};
  }
  return sum / total;
}

// Cells around jittered points: the distance to the nearest point, how far
// the point lies from the border with the next cell, and the nearest cell's
// own random value.
struct Cell {
  float nearest;
  float edge;
  float id;
};

inline Cell Voronoi(Vec2 p, int seed) {
  const int cx = static_cast<int>(Floor(p.x)), cy = static_cast<int>(Floor(p.y));
  float best = 1e9f, second = 1e9f, id = 0.0f;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int x = cx + i, y = cy + j;
      const Vec2 point{static_cast<float>(x) + Hash(x, y, seed),
                       static_cast<float>(y) + Hash(x, y, seed + 1)};
      const float d = (p - point).Length();
      if (d < best) {
        second = best;
        best = d;
        id = Hash(x, y, seed + 2);
      } else if (d < second) {
        second = d;
      }
    }
  return {best, (second - best) * 0.5f, id};
}

// A small hemisphere lit from the top left: rivets, studs, knobs.
inline Rgba Dome(Vec2 p, Vec2 centre, float radius, Rgb base, float pixel) {
  const Vec2 d = (p - centre) / radius;
  const float cover = Coverage((p - centre).Length() - radius, pixel);
  if (cover <= 0.0f) return {};
  const float z = std::sqrt(std::max(0.0f, 1.0f - Dot(d, d)));
  const float diffuse = d.x * -0.5f + d.y * 0.6f + z * 0.62f;
  const float specular = std::pow(std::max(0.0f, diffuse), 24.0f);
  Rgb c = Lit(base, (diffuse - 0.6f) * 0.8f);
  c = Mix(c, Hex(0xffffff), specular * 0.8f);
  return Paint(Mix(base * 0.45f, c, SmoothStep(1.0f, 0.85f, d.Length())), cover);
}

// Turns a colour's hue by a share of the full circle, keeping its brightness.
inline Rgb HueTurn(Rgb c, float turns) {
  const float angle = turns * 2.0f * kPi;
  const float cs = std::cos(angle), sn = std::sin(angle);
  const float k = (1.0f - cs) / 3.0f, r3 = 0.57735027f * sn;
  const Rgb out{c.r * (cs + k) + c.g * (k - r3) + c.b * (k + r3),
                c.r * (k + r3) + c.g * (cs + k) + c.b * (k - r3),
                c.r * (k - r3) + c.g * (k + r3) + c.b * (cs + k)};
  return {Clamp01(out.r), Clamp01(out.g), Clamp01(out.b)};
}

}  // namespace spindrop::art
