#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Window;

// Opens the daily-reward window as the scene starts.
class DailyRewardsNotification : public ComponentOf<DailyRewardsNotification> {
 public:
  void Start() override;

  Ref<Window> window_;  // scene value
};

}  // namespace spindrop
