#pragma once

#include <optional>

#include "timedrewards/ActiveTimeReward.h"
#include "timedrewards/RewardScreen.h"

namespace spindrop {

// The active-time screen: a timer "active" that pays after 15 minutes of
// game time spent counting.
class RewardActive : public ComponentOf<RewardActive, RewardScreen> {
 public:
  static constexpr int kReward = 50;

  void Start() override;
  void Update() override;
  // Bound to the claim button of the panel; pays kReward.
  void ButtonTime();
  void DeclareOperations(OperationList& ops) const override;
  std::optional<double> SecondsToReward() const override;

  std::optional<ActiveTimeReward> timeR;
};

}  // namespace spindrop
