#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/Subscribers.h"
#include "platform/scene/Component.h"

namespace spindrop {

// A calendar of daily prizes: one claim a calendar day (local time), the
// next prize after a claim on the day before, back to the first prize after
// a missed day, round again after the last. Progress lives in the preference
// store under the two keys the scene gives it.
class DailyRewards : public ComponentOf<DailyRewards> {
 public:
  struct Prize {
    std::string unit;  // what the game credits, by name
    int amount = 0;
  };

  void DeclareOperations(OperationList& ops) const override;

  // Whether today's prize is still there to claim.
  bool CanClaim() const;
  // The prize to claim today, or the one claimed today (0 based).
  int CurrentDay() const;
  // How many prizes of the current round have been claimed.
  int ClaimedDays() const;
  // Claims today's prize and reports it; false when there is none to claim.
  bool Claim();
  // Seconds until the next prize can be claimed: 0 while one waits.
  double SecondsUntilNextClaim() const;
  // The answers above together, from one look at the clock and at the last
  // claim (the calendar's window asks every frame).
  struct Standing {
    bool canClaim = false;
    int currentDay = 0;
    int claimedDays = 0;
    double secondsUntilNextClaim = 0.0;
  };
  Standing Now() const;
  // Forgets every claim.
  void Reset();

  // Scene values.
  std::vector<Prize> prizes;
  std::string streakKey;     // claims in a row
  std::string lastClaimKey;  // the day number of the last claim

  // The unit and amount of each prize claimed.
  Subscribers<const std::string&, int> OnPrizeClaimed;

 private:
  // Days since 0001-01-01 on the local calendar.
  static std::int64_t Today();
  static double SecondsUntilTheDayAfter(std::int64_t nowTicks);
  // The day of the last claim, if there was one.
  std::optional<std::int64_t> LastClaimDay() const;
  // The same questions about a given day and last claim, so that one claim
  // reads the clock and the store once.
  bool CanClaimOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const;
  int ClaimedDaysOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const;
  int CurrentDayOn(std::int64_t today, std::optional<std::int64_t> lastClaim) const;
};

}  // namespace spindrop
