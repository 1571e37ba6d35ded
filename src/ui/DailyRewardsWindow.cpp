/*
 * Asks the calendar for its standing every frame, but redraws the cells, button and texts only
 * when that differs from what was last drawn. Start, Update and a successful claim all go through
 * Refresh, so a claim shows at once. Without a calendar nothing is drawn or claimed.
 */
#include "ui/DailyRewardsWindow.h"

#include <cstdio>

#include "ui/ButtonAvailability.h"
#include "ui/NotificationManager.h"

namespace spindrop {

namespace {

// The wait as the status counts it, in started minutes: never 0.
int WaitMinutes(double seconds) { return static_cast<int>(seconds / 60.0) + 1; }

// "5 h 07 min", or "12 min" within the last hour.
std::string WaitText(int minutes) {
  char text[32];
  if (minutes >= 60)
    std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
  else
    std::snprintf(text, sizeof text, "%d min", minutes);
  return text;
}

}  // namespace

void DailyRewardsWindow::DeclareOperations(OperationList& ops) const {
  ops.Add("ClaimPrize", &DailyRewardsWindow::ClaimPrize);
}

void DailyRewardsWindow::Start() { Refresh(); }

// The day can turn while the window shows.
void DailyRewardsWindow::Update() { Refresh(); }

void DailyRewardsWindow::ClaimPrize() {
  if (!calendar_ || !calendar_->Claim()) return;
  // Asked after the claim, so the wait runs to the next prize; a refused claim schedules nothing.
  if (notificationManager_)
    notificationManager_->SendGetDailyRewardNotification(calendar_->SecondsUntilNextClaim());
  Refresh();
}

DailyRewardsWindow::Shown DailyRewardsWindow::Now() const {
  const DailyRewards::Standing standing = calendar_->Now();
  Shown now{standing.canClaim, standing.currentDay, standing.claimedDays, 0};
  // 59 seconds give 1 minute, 60 give 2. While a prize is ready the count stays 0.
  if (!now.canClaim) now.waitMinutes = WaitMinutes(standing.secondsUntilNextClaim);
  return now;
}

void DailyRewardsWindow::Refresh() {
  if (!calendar_) return;
  const Shown now = Now();
  // shown_ is empty until the first drawing, so that one is not skipped.
  if (shown_ == now) return;
  const auto [canClaim, today, claimed, waitMinutes] = now;
  for (std::size_t day = 0; day < days_.size(); ++day) {
    // Days count from 0: with claimed 2 and today 2, cells 0 and 1 are ticked, and a waiting prize
    // lights cell 2.
    const bool done = static_cast<int>(day) < claimed;
    const bool waiting = canClaim && static_cast<int>(day) == today;
    if (Image* frame = days_[day].frame.get()) {
      frame->sprite = waiting ? todaySprite_ : daySprite_;
      frame->color = done ? claimedColor_ : Color::White();
    }
    SetShown(days_[day].claimedMark, done);
  }
  if (claimButton_) SetButtonAvailable(*claimButton_, canClaim);
  if (claimCaption_) claimCaption_->text = canClaim ? "CLAIM" : "CLAIMED";
  if (statusText_)
    statusText_->text = canClaim ? "Day " + std::to_string(today + 1) + " is ready!"
                                 : "Next prize in " + WaitText(waitMinutes);
  shown_ = now;
}

}  // namespace spindrop
