#include "timedrewards/RewardScreen.h"

#include "platform/common/Log.h"
#include "platform/common/Saturating.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {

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

void RewardScreen::LoadMoney() {
  money = PlayerPrefs::GetInt(kMoneyKey, 0);
  ShowMoney();
}

void RewardScreen::AddMoney(std::int32_t amount) {
  money = SaturatingAdd(money, amount);
  ShowMoney();
  PlayerPrefs::SetInt(kMoneyKey, money);
}

void RewardScreen::ShowMoney() {
  if (Money) Money->text = "You have: " + std::to_string(money) + "$";
}

void RewardScreen::ShowClock() {
  if (time) time->text = ClockText();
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
