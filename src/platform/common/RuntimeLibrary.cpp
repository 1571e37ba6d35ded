/*
 * Opens a shared library, resolves names in it and keeps the first failure as text; that text
 * being empty is what makes the library usable.
 */
#include "platform/common/RuntimeLibrary.h"

#include <dlfcn.h>

#include "platform/common/Log.h"

namespace spindrop {

namespace {

std::string LastLoaderError() {
  const char* error = dlerror();
  return error ? error : "unknown loader error";
}

}  // namespace

RuntimeLibrary::RuntimeLibrary(std::string fileName)
    : fileName_(std::move(fileName)), handle_(dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) failure_ = LastLoaderError();
}

void* RuntimeLibrary::Address(const char* name) {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, name);
  // dlerror forgets its message once read, so it is fetched right after the failed lookup; later
  // misses keep the first reason.
  if (!address && failure_.empty()) failure_ = LastLoaderError();
  return address;
}

bool RuntimeLibrary::Usable(std::string_view without) const {
  if (failure_.empty()) return true;
  Debug::LogWarning(fileName_ + " cannot be loaded (" + failure_ + "): " + std::string(without));
  return false;
}

}  // namespace spindrop
