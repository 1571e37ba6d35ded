#include "platform/common/SdlFunctions.h"

#include "platform/common/RuntimeLibrary.h"

namespace spindrop {

void SdlFunctions::FindIn(RuntimeLibrary& library) {
#define SPINDROP_SDL_LOOKUP(name) library.Find("SDL_" #name, name);
  SPINDROP_SDL_FUNCTIONS(SPINDROP_SDL_LOOKUP)
#undef SPINDROP_SDL_LOOKUP
}

const SdlFunctions* FindSdl() { return RuntimeLibrary::Table<SdlFunctions>(); }

const SdlFunctions& Sdl() { return *FindSdl(); }

}  // namespace spindrop
