/*
 * Runs the daily check once at start and turns a payment into an open panel with that day's
 * button. The balance changes only in ButtonTime, when the reward is claimed.
 */
#include "timedrewards/RewardManager.h"

#include "platform/common/Log.h"

namespace spindrop {

void RewardManager::Start() {
  timeR.emplace("daily", 6);
  timeR->AddCallBack(CallbackList::Callback([this](std::int32_t day) { ShowDay(day); }));
  LoadMoney();
  StartCoroutine(Time());
  // Comes after AddCallBack, since a payment made here would otherwise reach no listener.
  timeR->Check();
}

void RewardManager::Update() { ShowClock(); }

void RewardManager::ShowDay(std::int32_t day) {
  if (DailyRewardG) DailyRewardG->SetActive(true);
  // Days count from 1 and the vector from 0: day 6 uses buttonsDaily[5], so it needs six entries.
  const bool hasButton = day >= 1 && static_cast<std::size_t>(day) <= buttonsDaily.size();
  if (hasButton && buttonsDaily[day - 1])
    buttonsDaily[day - 1]->SetActive(true);
  else
    Debug::LogWarning("No claim button for day " + std::to_string(day));
  Debug::Log("Congratz!");
}

void RewardManager::ButtonTime(int amount) {
  if (DailyRewardG) DailyRewardG->SetActive(false);
  // Hides every button, because the call brings an amount and not the day it belongs to.
  for (const Ref<GameObject>& button : buttonsDaily)
    if (button) button->SetActive(false);
  AddMoney(amount);
}

std::optional<double> RewardManager::SecondsToReward() const { return timeR ? std::optional<double>(timeR->SecondsLeft()) : std::nullopt; }

void RewardManager::DeclareOperations(OperationList& ops) const {
  RewardScreen::DeclareOperations(ops);
  ops.Add("ButtonTime", &RewardManager::ButtonTime);
}

}  // namespace spindrop
