/*
 * Hands out one prize per local calendar day and moves through the prize list as long as no day is
 * missed. The stored state is two preferences, the day number of the last claim and the streak,
 * and the rest is worked out from them and the clock. The functions ending in On take the day and
 * last claim as arguments, so that one reading can serve several answers.
 */
#include "platform/services/DailyRewards.h"

#include "platform/common/Log.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/LocalClock.h"

namespace spindrop {

namespace {
constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
}  // namespace

void DailyRewards::DeclareOperations(OperationList& ops) const {
  ops.Add("Claim", &DailyRewards::Claim);
  ops.Add("Reset", &DailyRewards::Reset);
}

std::int64_t DailyRewards::Today() { return LocalClock::Now().ticks / kTicksPerDay; }

double DailyRewards::SecondsUntilTheDayAfter(std::int64_t nowTicks) {
  // At 18:00 this gives 21600 seconds; at midnight exactly it gives a full day, not 0.
  return static_cast<double>((nowTicks / kTicksPerDay + 1) * kTicksPerDay - nowTicks) /
         DateTime::kTicksPerSecond;
}

std::optional<std::int64_t> DailyRewards::LastClaimDay() const {
  // Keeps "never claimed" apart from a stored number.
  if (!PlayerPrefs::HasKey(lastClaimKey)) return std::nullopt;
  return PlayerPrefs::GetInt(lastClaimKey);
}

bool DailyRewards::CanClaim() const { return CanClaimOn(Today(), LastClaimDay()); }

int DailyRewards::ClaimedDays() const { return ClaimedDaysOn(Today(), LastClaimDay()); }

int DailyRewards::CurrentDay() const { return CurrentDayOn(Today(), LastClaimDay()); }

bool DailyRewards::CanClaimOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const {
  return !prizes.empty() && lastClaim != today;
}

int DailyRewards::ClaimedDaysOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const {
  if (lastClaim != today && lastClaim != today - 1) return 0;  // a missed day ends the streak
  const int streak = PlayerPrefs::GetInt(streakKey);
  // Folds the streak into 1 to the number of prizes: with 7 prizes, 7 stays 7 and 8 becomes 1.
  return prizes.empty() || streak <= 0 ? 0 : (streak - 1) % static_cast<int>(prizes.size()) + 1;
}

int DailyRewards::CurrentDayOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const {
  if (prizes.empty()) return 0;
  const int claimed = ClaimedDaysOn(today, lastClaim);
  // After today's claim this is the index of the prize just taken, before it the next one: with 7
  // prizes and 7 claimed by yesterday, 7 % 7 starts again at 0.
  if (lastClaim == today) return claimed - 1;
  return claimed % static_cast<int>(prizes.size());
}

bool DailyRewards::Claim() {
  const std::int64_t today = Today();
  const std::optional<std::int64_t> lastClaim = LastClaimDay();
  if (!CanClaimOn(today, lastClaim)) {
    Debug::Log("Daily reward: nothing to claim today");
    return false;
  }
  const int day = CurrentDayOn(today, lastClaim);
  // Both values are stored before the event is raised, so a subscriber that asks already finds
  // today claimed.
  PlayerPrefs::SetInt(streakKey, day + 1);
  PlayerPrefs::SetInt(lastClaimKey, static_cast<std::int32_t>(today));
  const Prize& prize = prizes[static_cast<std::size_t>(day)];
  Debug::Log("Daily reward of day " + std::to_string(day + 1) + " claimed: " +
             std::to_string(prize.amount) + " " + prize.unit);
  OnPrizeClaimed.Raise(prize.unit, prize.amount);
  return true;
}

double DailyRewards::SecondsUntilNextClaim() const {
  if (CanClaim()) return 0.0;
  return SecondsUntilTheDayAfter(LocalClock::Now().ticks);
}

DailyRewards::Standing DailyRewards::Now() const {
  // A single clock reading serves all the fields, so midnight cannot fall between them.
  const std::int64_t now = LocalClock::Now().ticks;
  const std::int64_t today = now / kTicksPerDay;
  const std::optional<std::int64_t> lastClaim = LastClaimDay();
  Standing standing;
  standing.canClaim = CanClaimOn(today, lastClaim);
  standing.currentDay = CurrentDayOn(today, lastClaim);
  standing.claimedDays = ClaimedDaysOn(today, lastClaim);
  if (!standing.canClaim) standing.secondsUntilNextClaim = SecondsUntilTheDayAfter(now);
  return standing;
}

// Without a last claim the streak counts as 0, so the first prize can be claimed at once.
void DailyRewards::Reset() {
  PlayerPrefs::DeleteKey(streakKey);
  PlayerPrefs::DeleteKey(lastClaimKey);
}

}  // namespace spindrop
