/*
 * Copies the scene's SDK key to the current offerwall, where Connect reads it; an empty key is
 * copied too.
 */
#include "platform/services/OfferwallInitializer.h"

#include "platform/common/Log.h"
#include "platform/services/Services.h"

namespace spindrop {

void OfferwallInitializer::Awake() {
  if (sdkKey.empty()) Debug::LogWarning("OfferwallInitializer: no SDK key in the scene");
  Services::Current().offerwall.sdkKey = sdkKey;
}

}  // namespace spindrop
