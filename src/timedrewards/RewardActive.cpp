/*
 * Sets up the timer when the scene starts; its own coroutine then drives the payments, while
 * Update only redraws the labels. A payment just opens the panel, and the money is added in
 * ButtonTime.
 */
#include "timedrewards/RewardActive.h"

namespace spindrop {

void RewardActive::Start() {
  timeR.emplace("active", 0, 15);
  timeR->AddCallBack(CallbackList::Callback([this](std::int32_t) { ShowRewardPanel(); }));
  LoadMoney();
  StartCoroutine(Time());
  timeR->Start();
  StartCoroutine(timeR->Run());
}

void RewardActive::Update() { ShowClock(); }

void RewardActive::ButtonTime() {
  HideRewardPanel();
  AddMoney(kReward);
}

std::optional<double> RewardActive::SecondsToReward() const { return timeR ? timeR->SecondsLeft() : std::nullopt; }

void RewardActive::DeclareOperations(OperationList& ops) const {
  RewardScreen::DeclareOperations(ops);
  ops.Add("ButtonTime", &RewardActive::ButtonTime);
}

}  // namespace spindrop
