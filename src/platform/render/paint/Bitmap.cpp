/*
 * Holds a painted picture as premultiplied floats and converts it to an 8-bit SDL surface,
 * dividing the alpha back out of each pixel.
 */
#include "platform/render/paint/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"

namespace spindrop::art {

namespace {

std::uint32_t Channel(float value) {
  return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t ToArgb(const Rgba& p) {
  // Returning early keeps a zero alpha out of the division below.
  if (p.a <= 0.0f) return 0;
  // For example, red 0.25 at alpha 0.5 becomes 0.5, which Channel rounds to 128.
  const float unpremultiply = 1.0f / p.a;
  return Channel(p.a) << 24 | Channel(p.r * unpremultiply) << 16 |
         Channel(p.g * unpremultiply) << 8 | Channel(p.b * unpremultiply);
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

bool Bitmap::IsOpaque() const {
  // The limit is about where Channel starts rounding alpha to 255 (254.5 / 255).
  return std::all_of(pixels_.begin(), pixels_.end(), [](const Rgba& p) { return p.a > 0.998f; });
}

SDL_Surface* Bitmap::ToSurface() const {
  const SdlFunctions& sdl = Sdl();
  SDL_Surface* surface =
      sdl.CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Debug::LogError(std::string("Bitmap: cannot make a surface: ") + sdl.GetError());
    return nullptr;
  }
  for (int y = 0; y < height_; ++y) {
    // Pitch counts bytes and may include padding, so the row offset is added before the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < width_; ++x) row[x] = ToArgb(at(x, y));
  }
  return surface;
}

}  // namespace spindrop::art
