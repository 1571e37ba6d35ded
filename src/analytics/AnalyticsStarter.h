#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Starts the named-event service: its dependency check, then its default
// instance. Nothing waits for it; events sent before it completes still count.
class AnalyticsStarter : public ComponentOf<AnalyticsStarter> {
 public:
  void Start() override;
};

}  // namespace spindrop
