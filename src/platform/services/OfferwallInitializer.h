#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace spindrop {

// The offerwall's start-up object: hands the offerwall its configuration
// (the SDK key) as it wakes. One per scene is enough.
class OfferwallInitializer : public ComponentOf<OfferwallInitializer> {
 public:
  void Awake() override;

  std::string sdkKey;  // scene value
};

}  // namespace spindrop
