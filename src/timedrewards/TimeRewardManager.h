#pragma once

#include <optional>

#include "timedrewards/RewardScreen.h"
#include "timedrewards/TimeReward.h"

namespace spindrop {

// The interval screen: a timer "time" that pays every 2 hours of wall-clock
// time, checked every frame.
class TimeRewardManager : public ComponentOf<TimeRewardManager, RewardScreen> {
 public:
  void Start() override;
  void Update() override;
  // Bound to the claim button; the amount is set on the button.
  void ButtonTime(int amount);
  void DeclareOperations(OperationList& ops) const override;
  std::optional<double> SecondsToReward() const override;

  // The member TimeReward (the panel) hides the class name here.
  std::optional<spindrop::TimeReward> timeR;
};

}  // namespace spindrop
