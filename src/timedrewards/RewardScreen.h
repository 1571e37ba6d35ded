#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace spindrop {

// What the three demonstration screens share: a countdown to the next
// reward, a clock of the time spent in the scene, a reward panel, and the
// balance stored under "money".
class RewardScreen : public Component {
 public:
  static constexpr const char* kMoneyKey = "money";

  void DeclareOperations(OperationList& ops) const override;
  // Leaving with a reward on show claims it first: its timer has already
  // paid, so a panel left unclaimed would lose it for good.
  void ClaimWaitingReward();

  // The clock: one more second, carried into minutes, hours and days.
  void AddSecond();
  // "days:hour:min:sec", without padding.
  std::string ClockText() const;
  // "hh:mm:ss" of the time left, whole seconds rounded up and never below
  // zero; "--:--:--" when no reward is to come.
  static std::string CountdownText(std::optional<double> seconds);

  static constexpr const char* kCountdownCaption = "NEXT REWARD IN";

  std::int32_t sec = 0;
  std::int32_t min = 0;
  std::int32_t hour = 0;
  std::int32_t days = 0;
  std::int32_t money = 0;
  Ref<GameObject> TimeReward;  // the reward panel
  Ref<Text> Money;             // the balance label
  Ref<Text> time;              // the countdown label
  Ref<Text> timeHere;          // the clock of the time spent in the scene
  Ref<Text> clockCaption;      // names the countdown, or says the reward is due
  std::string readyCaption = "REWARD READY";

 protected:
  // The panel a payment shows.
  virtual GameObject* RewardPanel() const { return TimeReward.get(); }
  // Seconds until the screen's timer pays next; none when it pays no more.
  virtual std::optional<double> SecondsToReward() const = 0;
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
  // What the clock labels say: the screens show the clock every frame, and
  // the labels are written only when this changes.
  struct ClockShown {
    std::optional<int> secondsLeft;  // whole, as the countdown shows them
    bool ready;
    std::int32_t days, hour, min, sec;
    bool operator==(const ClockShown&) const = default;
  };

  void ShowMoney();

  std::optional<ClockShown> clockShown_;
};

}  // namespace spindrop
