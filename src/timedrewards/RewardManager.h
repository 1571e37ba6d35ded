#pragma once

#include <optional>
#include <vector>

#include "timedrewards/DailyReward.h"
#include "timedrewards/RewardScreen.h"

namespace spindrop {

// The daily screen: a timer "daily" with a streak of 6 days, checked once
// when the screen opens; each day shows its own claim button.
class RewardManager : public ComponentOf<RewardManager, RewardScreen> {
 public:
  void Start() override;
  void Update() override;
  // Bound to the claim buttons; the amount is set on each button.
  void ButtonTime(int amount);
  void DeclareOperations(OperationList& ops) const override;
  std::optional<double> SecondsToReward() const override;
  GameObject* RewardPanel() const override { return DailyRewardG.get(); }

  Ref<GameObject> DailyRewardG;               // the daily reward panel
  std::vector<Ref<GameObject>> buttonsDaily;  // one claim button per day, day 1 first
  std::optional<DailyReward> timeR;

 private:
  void ShowDay(std::int32_t day);
};

}  // namespace spindrop
