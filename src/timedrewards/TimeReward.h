#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/LocalClock.h"
#include "timedrewards/CallbackList.h"
#include "timedrewards/TimerFile.h"

namespace spindrop {

// Pays each time a span of wall-clock time has passed since its last payment:
// one fixed span, or a sequence of spans walked by `index`. The last payment
// and the index live in "<name>.dat", so the wait goes on across restarts.
class TimeReward {
 public:
  // Single span of seconds + 60 x minutes + 3600 x hours.
  TimeReward(std::string rewardName, std::int32_t seconds);
  TimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes);
  TimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes,
             std::int32_t hours);
  // A sequence of spans in seconds; `reset` starts it over after the last one.
  TimeReward(std::string rewardName, std::vector<std::int32_t> seconds, bool reset);

  void AddCallBack(CallbackList::Callback callback) { reward.Add(std::move(callback)); }
  void RemoveCallBack(const CallbackList::Callback& callback) { reward.Remove(callback); }

  // Pays when the span is strictly exceeded, handing over the index before it advances.
  void Check();
  // Wall-clock seconds until the current span is exceeded (0 or less once it
  // is due); none when a sequence has run out.
  std::optional<double> SecondsLeft() const;
  void Load();
  void Save(DateTime value, std::int32_t savedIndex);

  std::int32_t timeSeconds = 0;
  std::int32_t index = 0;
  std::vector<std::int32_t> seq;
  std::string path;
  DateTime lastTime;
  bool isSeq = false;
  bool reset = false;
  CallbackList reward;

 private:
  void CheckSequence(double elapsed);
  void CheckSingle(double elapsed);

  TimerFile file_;
};

}  // namespace spindrop
