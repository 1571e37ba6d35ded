/*
 * Works out from two stored numbers, the streak and the day of the last claim, which prize is due,
 * and records claims. The public questions read the clock once and pass the day to their ...On
 * versions. Nothing is cached, so a new day or a changed preference shows at the next call.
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

// Whole days in the local tick count, so the number changes at local midnight.
std::int64_t DailyRewards::Today() { return LocalClock::Now().ticks / kTicksPerDay; }

// HasKey keeps whatever GetInt returns for a missing key from passing as a claim.
bool DailyRewards::ClaimedOn(std::int64_t day) const {
  return PlayerPrefs::HasKey(lastClaimKey) && PlayerPrefs::GetInt(lastClaimKey) == day;
}

bool DailyRewards::CanClaim() const { return CanClaimOn(Today()); }

int DailyRewards::ClaimedDays() const { return ClaimedDaysOn(Today()); }

int DailyRewards::CurrentDay() const { return CurrentDayOn(Today()); }

bool DailyRewards::CanClaimOn(std::int64_t today) const {
  return !prizes.empty() && !ClaimedOn(today);
}

int DailyRewards::ClaimedDaysOn(std::int64_t today) const {
  if (!ClaimedOn(today) && !ClaimedOn(today - 1)) return 0;  // a missed day ends the streak
  const int streak = PlayerPrefs::GetInt(streakKey);
  // Folds the streak into 1..size: with 7 prizes, 7 stays 7 and 8 becomes 1.
  return prizes.empty() || streak <= 0 ? 0 : (streak - 1) % static_cast<int>(prizes.size()) + 1;
}

int DailyRewards::CurrentDayOn(std::int64_t today) const {
  if (prizes.empty()) return 0;
  const int claimed = ClaimedDaysOn(today);
  if (ClaimedOn(today)) return claimed - 1;
  // The count claimed is also the next index. With 7 prizes, 3 claimed gives index 3, the fourth
  // prize, and 7 claimed wraps to 0.
  return claimed % static_cast<int>(prizes.size());
}

bool DailyRewards::Claim() {
  const std::int64_t today = Today();
  if (!CanClaimOn(today)) {
    Debug::Log("Daily reward: nothing to claim today");
    return false;
  }
  // Must be read before the two writes below, since it depends on both keys.
  const int day = CurrentDayOn(today);
  PlayerPrefs::SetInt(streakKey, day + 1);
  // Day numbers are around 740,000 in this century, so they fit 32 bits.
  PlayerPrefs::SetInt(lastClaimKey, static_cast<std::int32_t>(today));
  const Prize& prize = prizes[static_cast<std::size_t>(day)];
  Debug::Log("Daily reward of day " + std::to_string(day + 1) + " claimed: " +
             std::to_string(prize.amount) + " " + prize.unit);
  // Raised after both writes, so a subscriber that asks CanClaim() gets false.
  OnPrizeClaimed.Raise(prize.unit, prize.amount);
  return true;
}

double DailyRewards::SecondsUntilNextClaim() const {
  if (CanClaim()) return 0.0;
  const std::int64_t now = LocalClock::Now().ticks;
  // Ticks from now to the next local midnight; at 18:00 this gives 21600 seconds.
  return static_cast<double>((now / kTicksPerDay + 1) * kTicksPerDay - now) /
         DateTime::kTicksPerSecond;
}

void DailyRewards::Reset() {
  PlayerPrefs::DeleteKey(streakKey);
  PlayerPrefs::DeleteKey(lastClaimKey);
}

}  // namespace spindrop
