/*
 * Runs the labels, balance and reward panel that the timed-reward screens share. A derived screen
 * supplies the time left through SecondsToReward, and ShowClock turns it into text, touching the
 * labels only when something they show has changed. The Time routine separately advances the
 * elapsed clock that ShowClock also prints. Money is loaded once into a field, then changed, shown
 * and stored together.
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
  // A button that refuses the press does not end the search: its children are tried next, depth
  // first.
  if (Button* button = object.GetComponent<Button>(); button && button->Click()) return true;
  for (const auto& child : object.children())
    if (PressFirstButton(*child)) return true;
  return false;
}

// Whole seconds, rounded up so the clock says 00:00:00 only once it is due;
// the cap keeps a clock set far back from overflowing the hours.
std::optional<int> WholeSeconds(std::optional<double> seconds) {
  if (!seconds) return std::nullopt;
  // Clamping comes before the cast because converting an out-of-range double to int is undefined.
  // 0.2 gives 1 and -3.5 gives 0.
  return static_cast<int>(std::clamp(std::ceil(*seconds), 0.0, 3600.0 * 9999.0));
}

std::string CountdownOf(std::optional<int> total) {
  if (!total) return "--:--:--";
  auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // Hours are not wrapped into days: 90000 seconds reads 25:00:00.
  return twoDigits(*total / 3600) + ":" + twoDigits(*total / 60 % 60) + ":" +
         twoDigits(*total % 60);
}

}  // namespace

void RewardScreen::DeclareOperations(OperationList& ops) const {
  ops.Add("ClaimWaitingReward", &RewardScreen::ClaimWaitingReward);
}

void RewardScreen::ClaimWaitingReward() {
  GameObject* panel = RewardPanel();
  // A hidden panel means nothing is waiting, so no button is pressed.
  if (panel && panel->activeInHierarchy()) PressFirstButton(*panel);
}

void RewardScreen::AddSecond() {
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
  return CountdownOf(WholeSeconds(seconds));
}

void RewardScreen::LoadMoney() {
  money = PlayerPrefs::GetInt(kMoneyKey, 0);
  ShowMoney();
}

void RewardScreen::AddMoney(std::int32_t amount) {
  // Adds to the field, not the stored value, so LoadMoney must run first or the stored balance is
  // overwritten.
  money = SaturatingAdd(money, amount);
  ShowMoney();
  PlayerPrefs::SetInt(kMoneyKey, money);
}

void RewardScreen::ShowMoney() {
  if (Money) Money->text = "You have: " + std::to_string(money) + "$";
}

void RewardScreen::ShowClock() {
  const std::optional<double> left = SecondsToReward();
  const ClockShown now{WholeSeconds(left), left && *left <= 0.0, days, hour, min, sec};
  // Empty before the first call, so that call always writes the labels.
  if (clockShown_ == now) return;
  clockShown_ = now;
  if (time) time->text = CountdownOf(now.secondsLeft);
  if (clockCaption) clockCaption->text = now.ready ? readyCaption : kCountdownCaption;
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
