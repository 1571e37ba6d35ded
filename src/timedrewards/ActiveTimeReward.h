#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/Routine.h"
#include "timedrewards/CallbackList.h"
#include "timedrewards/TimerFile.h"

namespace spindrop {

// Counts seconds of game time while it runs and pays when the count reaches
// its span (or the next span of a sequence). The count and the index live in
// "<name>.dat", rewritten every counted second.
class ActiveTimeReward {
 public:
  // Single span of seconds + 60 x minutes + 3600 x hours.
  ActiveTimeReward(std::string rewardName, std::int32_t seconds);
  ActiveTimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes);
  ActiveTimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes,
                   std::int32_t hours);
  // A sequence of spans in counted seconds; `reset` starts it over after the last one.
  ActiveTimeReward(std::string rewardName, std::vector<std::int32_t> seconds, bool reset);

  void AddCallBack(CallbackList::Callback callback) { reward.Add(std::move(callback)); }
  void RemoveCallBack(const CallbackList::Callback& callback) { reward.Remove(callback); }

  // Pays when the count reaches the span, handing over the index after it
  // advances; saves in every case.
  void Check();
  // Counted seconds until the count reaches the current span (0 once it
  // does); none when a sequence has run out.
  std::optional<double> SecondsLeft() const;
  void Load();
  void Save(std::int32_t value, std::int32_t savedIndex);
  // Counting on, with the count taken from the file.
  void Start();
  // Saves the count, then counting off.
  void Stop();
  // The counting routine; the owner runs it with StartCoroutine and must
  // outlive it (its routines end with its object).
  Routine Run();

  std::int32_t timeSeconds = 0;
  std::int32_t index = 0;
  std::int32_t timePass = 0;
  std::vector<std::int32_t> seq;
  std::string path;
  bool isSeq = false;
  bool reset = false;
  CallbackList reward;
  bool run = false;

 private:
  void CheckSequence();
  void CheckSingle();

  TimerFile file_;
};

}  // namespace spindrop
