/*
 * Opens the linked window once, when the component starts, or logs a warning with its object's
 * name when no window is set.
 */
#include "ui/DailyRewardsNotification.h"

#include "platform/common/Log.h"
#include "ui/Window.h"

namespace spindrop {

void DailyRewardsNotification::Start() {
  if (!window_) {
    Debug::LogWarning("DailyRewardsNotification on \"" + gameObject().name() +
                      "\" has no window to open");
    return;
  }
  window_->OpenWindow();
}

}  // namespace spindrop
