/*
 * Pairs a 64 x 64 memory surface with a renderer that draws into it, and frees both when it goes
 * out of scope.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>

namespace spindrop::testing {

// An SDL software renderer drawing into memory: textures without a display.
class SoftwareRenderer {
 public:
  SoftwareRenderer()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (!renderer_) throw std::runtime_error(SDL_GetError());
  }
  ~SoftwareRenderer() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // A copy would destroy the same renderer and surface a second time.
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  SDL_Renderer* get() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace spindrop::testing
