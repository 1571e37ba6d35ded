#pragma once

#include <functional>
#include <string>

#include "platform/services/EventLogFile.h"

namespace spindrop {

class MainLoopQueue;

// The progression analytics service: status and progression parts.
class ProgressionAnalytics {
 public:
  enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

  ProgressionAnalytics() : outbox_("analytics-progression.jsonl") {}

  // May be called more than once.
  void Initialize() { ++initializations_; }
  int initializations() const { return initializations_; }
  // Fire and forget.
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression01);

 private:
  EventLogFile outbox_;
  int initializations_ = 0;
};

const char* ProgressionStatusName(ProgressionAnalytics::ProgressionStatus status);

// The named-event analytics service, and the social network SDK that records
// the app's activations beside it.
class EventAnalytics {
 public:
  explicit EventAnalytics(MainLoopQueue& queue) : queue_(queue), outbox_("analytics-events.jsonl") {}

  // Fire and forget; events sent before the dependency check are kept too.
  void LogEvent(const std::string& name);
  // Completes on the main loop; the default instance exists afterwards.
  void CheckAndFixDependenciesAsync(std::function<void()> continuation);
  bool DefaultInstance() const { return dependenciesChecked_; }

  // The social network SDK.
  bool IsSocialInitialized() const { return socialInitialized_; }
  void InitSocial(std::function<void()> initCallback, std::function<void(bool)> onHideUnity);
  void ActivateApp();

 private:
  MainLoopQueue& queue_;
  EventLogFile outbox_;
  bool dependenciesChecked_ = false;
  bool socialInitialized_ = false;
};

}  // namespace spindrop
