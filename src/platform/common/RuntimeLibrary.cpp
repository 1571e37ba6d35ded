#include "platform/common/RuntimeLibrary.h"

#include <SDL.h>

#include "platform/common/Log.h"

namespace spindrop {

RuntimeLibrary::RuntimeLibrary(std::string fileName)
    : fileName_(std::move(fileName)), handle_(SDL_LoadObject(fileName_.c_str())) {
  if (!handle_) failure_ = SDL_GetError();
}

void* RuntimeLibrary::Address(const char* name) {
  if (!handle_) return nullptr;
  void* address = SDL_LoadFunction(handle_, name);
  if (!address && failure_.empty()) failure_ = SDL_GetError();
  return address;
}

bool RuntimeLibrary::Usable(std::string_view without) const {
  if (failure_.empty()) return true;
  Debug::LogWarning(fileName_ + " cannot be loaded (" + failure_ + "): " + std::string(without));
  return false;
}

}  // namespace spindrop
