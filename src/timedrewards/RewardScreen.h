#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace spindrop {

// What the three demonstration screens share: a clock of the time spent in
// the scene, a reward panel, and the balance stored under "money".
class RewardScreen : public Component {
 public:
  static constexpr const char* kMoneyKey = "money";

  // The clock: one more second, carried into minutes, hours and days.
  void AddSecond();
  // "days:hour:min:sec", without padding.
  std::string ClockText() const;

  std::int32_t sec = 0;
  std::int32_t min = 0;
  std::int32_t hour = 0;
  std::int32_t days = 0;
  std::int32_t money = 0;
  Ref<GameObject> TimeReward;  // the reward panel
  Ref<Text> Money;             // the balance label
  Ref<Text> time;              // the clock label

 protected:
  // Takes the stored balance and shows it, so the label is right before the
  // first claim too.
  void LoadMoney();
  // Adds the amount, shows "You have: N$" and stores the balance.
  void AddMoney(std::int32_t amount);
  void ShowClock();
  void ShowRewardPanel();
  void HideRewardPanel();
  // Counts the seconds spent in the scene, for ever.
  Routine Time();

 private:
  void ShowMoney();
};

}  // namespace spindrop
