/*
 * Fills the SDL function table by expanding one name list into lookups, and hands it out through
 * one accessor that may return null and one that throws.
 */
#include "platform/common/SdlFunctions.h"

#include <stdexcept>
#include <string>

#include "platform/common/RuntimeLibrary.h"

namespace spindrop {

void SdlFunctions::FindIn(RuntimeLibrary& library) {
// For GetTicks this looks up "SDL_GetTicks" and stores it in the member GetTicks.
#define SPINDROP_SDL_LOOKUP(name) library.Find("SDL_" #name, name);
  SPINDROP_SDL_FUNCTIONS(SPINDROP_SDL_LOOKUP)
#undef SPINDROP_SDL_LOOKUP
}

const SdlFunctions* FindSdl() { return RuntimeLibrary::Table<SdlFunctions>(); }

const SdlFunctions& Sdl() {
  const SdlFunctions* sdl = FindSdl();
  if (!sdl) throw std::runtime_error(std::string(SdlFunctions::kFileName) + " cannot be loaded");
  return *sdl;
}

}  // namespace spindrop
