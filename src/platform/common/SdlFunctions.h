#pragma once

#include <SDL.h>

namespace spindrop {

class RuntimeLibrary;

// Every SDL function the game calls, each named once, without its SDL_
// prefix: the table below holds one member of that name for each.
// clang-format off
#define SPINDROP_SDL_FUNCTIONS(X)                                                                  \
  /* errors, memory, hints, timing, links */                                                       \
  X(GetError) X(SetError) X(free) X(SetHint) X(GetTicks) X(GetPerformanceCounter)                  \
  X(GetPerformanceFrequency) X(Delay) X(GetPrefPath) X(OpenURL)                                    \
  X(InitSubSystem) X(QuitSubSystem) X(ShowSimpleMessageBox)                                        \
  /* streams and surfaces */                                                                       \
  X(AllocRW) X(FreeRW) X(CreateRGBSurfaceWithFormat) X(FreeSurface) X(SoftStretchLinear)           \
  /* windows, displays and events */                                                               \
  X(CreateWindow) X(DestroyWindow) X(ShowWindow) X(RaiseWindow) X(RestoreWindow)                   \
  X(MaximizeWindow) X(GetWindowFlags) X(GetWindowSize) X(SetWindowSize)                            \
  X(GetWindowPosition) X(SetWindowPosition) X(SetWindowMinimumSize) X(SetWindowIcon)               \
  X(SetWindowFullscreen) X(GetWindowBordersSize) X(GetWindowDisplayIndex)                          \
  X(GetNumVideoDisplays) X(GetDisplayUsableBounds) X(PollEvent) X(PumpEvents)                      \
  X(GetMouseState) X(ShowCursor)                                                                   \
  /* renderers and textures */                                                                     \
  X(CreateRenderer) X(CreateSoftwareRenderer) X(DestroyRenderer) X(GetRendererInfo)                \
  X(GetRendererOutputSize) X(SetRenderTarget) X(SetRenderDrawColor) X(SetRenderDrawBlendMode)      \
  X(RenderClear) X(RenderFillRect) X(RenderGeometry) X(RenderCopy) X(RenderCopyExF)                \
  X(RenderSetClipRect) X(RenderReadPixels) X(RenderFlush) X(RenderPresent)                         \
  X(CreateTexture) X(CreateTextureFromSurface) X(DestroyTexture) X(QueryTexture)                   \
  X(SetTextureBlendMode) X(SetTextureScaleMode) X(SetTextureColorMod) X(SetTextureAlphaMod)
// clang-format on

// SDL itself is loaded the first time a run needs it, not linked: a headless
// run that draws nothing starts without libSDL2 and the forty-odd libraries it
// brings (X11, Wayland, PulseAudio, ALSA, D-Bus...).
struct SdlFunctions {
  static constexpr const char* kFileName = "libSDL2-2.0.so.0";
  static constexpr const char* kWithout = "no window, picture or sound can be made";

  void FindIn(RuntimeLibrary& library);

#define SPINDROP_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
  SPINDROP_SDL_FUNCTIONS(SPINDROP_SDL_MEMBER)
#undef SPINDROP_SDL_MEMBER
};

// The table; null, after one warning, when libSDL2 cannot be loaded. Asked by
// whatever starts SDL's part of a run: a window, an offscreen picture, a sound
// device, the default data folder.
const SdlFunctions* FindSdl();

// The table, for code that runs once one of those has started. Throws
// std::runtime_error, rather than handing out nothing, when SDL cannot be loaded.
const SdlFunctions& Sdl();

}  // namespace spindrop
