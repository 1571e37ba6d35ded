/*
 * Turns analytics calls into records appended to an outbox file, and completes the two setup calls
 * through the main loop queue. Logging does not look at the setup flags, so records are accepted
 * before either setup has finished.
 */
#include "platform/services/AnalyticsServices.h"

#include "platform/services/MainLoopQueue.h"

namespace spindrop {

// The switch has no default; a value cast from outside the enumerators ends at "?".
const char* ProgressionStatusName(ProgressionAnalytics::ProgressionStatus status) {
  using Status = ProgressionAnalytics::ProgressionStatus;
  switch (status) {
    case Status::Undefined:
      return "Undefined";
    case Status::Start:
      return "Start";
    case Status::Complete:
      return "Complete";
    case Status::Fail:
      return "Fail";
  }
  return "?";
}

void ProgressionAnalytics::AddProgressionEvent(ProgressionStatus status,
                                               const std::string& progression01) {
  outbox_.Append("progression", {{"status", ProgressionStatusName(status)}, {"part", progression01}});
}

void EventAnalytics::LogEvent(const std::string& name) {
  outbox_.Append("events", {{"event", name}});
}

void EventAnalytics::CheckAndFixDependenciesAsync(std::function<void()> continuation) {
  // The continuation is copied into the task because the parameter is gone when the task runs. The
  // task also holds this, so the object must outlive it.
  queue_.Post(0.0, [this, continuation] {
    // Set before the continuation runs, so that code already sees DefaultInstance() as true.
    dependenciesChecked_ = true;
    if (continuation) continuation();
  });
}

void EventAnalytics::InitSocial(std::function<void()> initCallback,
                                std::function<void(bool)> /*onHideUnity*/) {
  queue_.Post(0.0, [this, initCallback] {
    socialInitialized_ = true;
    if (initCallback) initCallback();
  });
}

void EventAnalytics::ActivateApp() { outbox_.Append("social", {{"event", "activate_app"}}); }

}  // namespace spindrop
