#pragma once

#include <cstdint>
#include <string>

#include "platform/time/LocalClock.h"
#include "timedrewards/CallbackList.h"
#include "timedrewards/TimerFile.h"

namespace spindrop {

// Pays at most once a day and counts a streak of days 1 to `max`; a gap of
// two days or more starts the streak over. The last payment and the next day
// live in "<name>.dat".
class DailyReward {
 public:
  DailyReward(std::string rewardName, std::int32_t maxDays);

  void AddCallBack(CallbackList::Callback callback) { reward.Add(std::move(callback)); }
  void RemoveCallBack(const CallbackList::Callback& callback) { reward.Remove(callback); }

  void Check();
  // Wall-clock seconds until a day has passed since the last payment (0 or
  // less once the next one is due).
  double SecondsLeft() const;
  void Load();
  void Save(DateTime value, std::int32_t day);

  static constexpr double kDaySeconds = 86400.0;

  std::int32_t dia = 1;
  std::int32_t max = 0;
  std::string path;
  DateTime lastTime;
  CallbackList reward;

 private:
  // Pays `dia` and moves on to the next day of the cycle.
  void PayDay();

  TimerFile file_;
};

}  // namespace spindrop
