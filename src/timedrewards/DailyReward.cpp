#include "timedrewards/DailyReward.h"

#include <charconv>

#include "platform/common/Log.h"
#include "timedrewards/SaveDaily.h"

namespace spindrop {

namespace {

std::string Decimal(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

DailyReward::DailyReward(std::string rewardName, std::int32_t maxDays)
    : dia(1),
      max(maxDays),
      path(TimerFile::NameOrDefault(std::move(rewardName), std::to_string(maxDays))),
      file_(path) {
  Load();
}

void DailyReward::Check() {
  const double elapsed = LocalClock::Now().SecondsSince(lastTime);
  Debug::Log("total: " + Decimal(elapsed));
  if (elapsed >= kDaySeconds && elapsed < 2 * kDaySeconds) {
    lastTime = LocalClock::Now();
    PayDay();
  } else if (elapsed >= 2 * kDaySeconds) {
    // Missed a day: the streak starts over.
    dia = 1;
    lastTime = LocalClock::Now();
    PayDay();
  } else {
    return;  // within the day, or the clock was set back
  }
  Save(lastTime, dia);
}

double DailyReward::SecondsLeft() const {
  return kDaySeconds - LocalClock::Now().SecondsSince(lastTime);
}

void DailyReward::PayDay() {
  reward.Invoke(dia);
  // Wraps on reaching `max` or beyond it, so a day read from the file of a
  // longer cycle, or a one-day cycle after a restart, comes back to day 1.
  dia = dia >= max ? 1 : dia + 1;
}

void DailyReward::Load() {
  if (const auto save = file_.Read<SaveDaily>()) {
    lastTime = save->time;
    dia = save->dia;
    return;
  }
  lastTime = LocalClock::Now();
  dia = 1;
  Save(lastTime, dia);
}

void DailyReward::Save(DateTime value, std::int32_t day) { file_.Write(SaveDaily{value, day}); }

}  // namespace spindrop
