#pragma once

#include <vector>

struct SDL_Surface;

namespace spindrop::art {

// A colour with premultiplied alpha, components 0 to 1.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

  constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // This colour laid over `below`.
  constexpr Rgba Over(Rgba below) const {
    const float keep = 1.0f - a;
    return {r + below.r * keep, g + below.g * keep, b + below.b * keep, a + below.a * keep};
  }
};

// The pixels of a picture being painted, top row first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // The colour at a point in pixel units (0, 0 is the top left corner),
  // blended between the four nearest pixels; clear outside the bitmap.
  Rgba Sample(float x, float y) const {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Rgba top = Lerp(PixelOrClear(x0, y0), PixelOrClear(x0 + 1, y0), tx);
    const Rgba bottom = Lerp(PixelOrClear(x0, y0 + 1), PixelOrClear(x0 + 1, y0 + 1), tx);
    return Lerp(top, bottom, ty);
  }
  // Whether every pixel is fully covered.
  bool IsOpaque() const;
  // A new 32-bit ARGB surface with straight alpha, as textures take it; the
  // caller frees it. Null (and a log line) when SDL cannot make one.
  SDL_Surface* ToSurface() const;

 private:
  // Rounds down without a library call.
  static int FloorToInt(float v) {
    const int truncated = static_cast<int>(v);
    return static_cast<float>(truncated) > v ? truncated - 1 : truncated;
  }
  Rgba PixelOrClear(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return at(x, y);
  }
  static Rgba Lerp(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace spindrop::art
