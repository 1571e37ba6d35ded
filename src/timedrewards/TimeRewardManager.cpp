/*
 * Polls a wall-clock timer from Update and opens the panel through its callback; ButtonTime adds
 * the money. Update uses timeR without a test, so Start must have run first.
 */
#include "timedrewards/TimeRewardManager.h"

namespace spindrop {

void TimeRewardManager::Start() {
  // No seconds, no minutes and 2 hours: a span of 7200 seconds.
  timeR.emplace("time", 0, 0, 2);
  timeR->AddCallBack(CallbackList::Callback([this](std::int32_t) { ShowRewardPanel(); }));
  LoadMoney();
  StartCoroutine(Time());
}

void TimeRewardManager::Update() {
  timeR->Check();
  ShowClock();
}

void TimeRewardManager::ButtonTime(int amount) {
  HideRewardPanel();
  AddMoney(amount);
}

std::optional<double> TimeRewardManager::SecondsToReward() const { return timeR ? timeR->SecondsLeft() : std::nullopt; }

void TimeRewardManager::DeclareOperations(OperationList& ops) const {
  RewardScreen::DeclareOperations(ops);
  ops.Add("ButtonTime", &TimeRewardManager::ButtonTime);
}

}  // namespace spindrop
