#include "timedrewards/TimeRewardManager.h"

namespace spindrop {

void TimeRewardManager::Start() {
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

void TimeRewardManager::DeclareOperations(OperationList& ops) const {
  ops.Add("ButtonTime", &TimeRewardManager::ButtonTime);
}

}  // namespace spindrop
