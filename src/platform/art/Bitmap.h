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

  // Whether any pixel shows at all.
  bool IsBlank() const;
  // A new 32-bit ARGB surface with straight alpha, as textures take it; the
  // caller frees it. Null (and a log line) when SDL cannot make one.
  SDL_Surface* ToSurface() const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace spindrop::art
