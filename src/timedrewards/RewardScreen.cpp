/*
 * Holds the clock, balance and panel handling that the reward screens build on. Derived screens
 * supply the time left through SecondsToReward and call ShowClock to redraw; Time advances the
 * clock separately, once a second. Showing a panel and paying are separate steps: the balance
 * moves only through AddMoney.
 */
#include "timedrewards/RewardScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Log.h"
#include "platform/ui/Button.h"
#include "platform/common/Saturating.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {

namespace {

// Presses the first button under the object that takes a press.
bool PressFirstButton(GameObject& object) {
  // Depth first, the object before its children; a button that refuses the press does not end the
  // search.
  if (Button* button = object.GetComponent<Button>(); button && button->Click()) return true;
  for (const auto& child : object.children())
    if (PressFirstButton(*child)) return true;
  return false;
}

}  // namespace

void RewardScreen::DeclareOperations(OperationList& ops) const {
  ops.Add("ClaimWaitingReward", &RewardScreen::ClaimWaitingReward);
}

void RewardScreen::ClaimWaitingReward() {
  GameObject* panel = RewardPanel();
  // Goes through the button and not AddMoney, because the amount to pay belongs to the claim
  // operation. A hidden panel means nothing is waiting.
  if (panel && panel->activeInHierarchy()) PressFirstButton(*panel);
}

void RewardScreen::AddSecond() {
  // Each return ends the carry as soon as a unit has not filled up: 0:0:59:59 becomes 0:1:0:0.
  if (++sec < 60) return;
  sec = 0;
  if (++min < 60) return;
  min = 0;
  if (++hour < 24) return;
  hour = 0;
  ++days;
}

std::string RewardScreen::ClockText() const {
  return std::to_string(days) + ":" + std::to_string(hour) + ":" + std::to_string(min) + ":" +
         std::to_string(sec);
}

std::string RewardScreen::CountdownText(std::optional<double> seconds) {
  if (!seconds) return "--:--:--";
  // Whole seconds, rounded up so the clock says 00:00:00 only once it is due;
  // the cap keeps a clock set far back from overflowing the hours.
  const double capped = std::clamp(std::ceil(*seconds), 0.0, 3600.0 * 9999.0);
  // Fits an int, as the cap is 35,996,400. For example 3661.2 seconds round up to 3662 and print
  // as 01:01:02.
  const auto total = static_cast<int>(capped);
  auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(total / 3600) + ":" + twoDigits(total / 60 % 60) + ":" + twoDigits(total % 60);
}

void RewardScreen::LoadMoney() {
  money = PlayerPrefs::GetInt(kMoneyKey, 0);
  ShowMoney();
}

void RewardScreen::AddMoney(std::int32_t amount) {
  // Stops at the limit of the type instead of wrapping round to a negative balance.
  money = SaturatingAdd(money, amount);
  ShowMoney();
  PlayerPrefs::SetInt(kMoneyKey, money);
}

void RewardScreen::ShowMoney() {
  if (Money) Money->text = "You have: " + std::to_string(money) + "$";
}

void RewardScreen::ShowClock() {
  const std::optional<double> left = SecondsToReward();
  if (time) time->text = CountdownText(left);
  // Zero or less is just when the countdown reads 00:00:00; without a value the caption stays on
  // the countdown.
  if (clockCaption) clockCaption->text = left && *left <= 0.0 ? readyCaption : kCountdownCaption;
  if (timeHere) timeHere->text = ClockText();
}

void RewardScreen::ShowRewardPanel() {
  if (TimeReward) TimeReward->SetActive(true);
  Debug::Log("Congratz!");
}

void RewardScreen::HideRewardPanel() {
  if (TimeReward) TimeReward->SetActive(false);
}

Routine RewardScreen::Time() {
  for (;;) {
    co_await WaitForSeconds{1.0f};
    AddSecond();
  }
}

}  // namespace spindrop
