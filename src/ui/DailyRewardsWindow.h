#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/DailyRewards.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

class NotificationManager;

// The calendar's window: a cell a day showing its prize, the days of the
// streak ticked off, today's cell lit, and the claim button. A claim
// schedules the reminder for the moment the next prize is ready.
class DailyRewardsWindow : public ComponentOf<DailyRewardsWindow> {
 public:
  struct DayCell {
    Ref<Image> frame;
    Ref<GameObject> claimedMark;
  };

  void Start() override;
  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  void ClaimPrize();

  // Scene values.
  Ref<DailyRewards> calendar_;
  std::vector<DayCell> days_;
  Ref<Button> claimButton_;
  Ref<Text> claimCaption_;
  Ref<Text> statusText_;
  Ref<NotificationManager> notificationManager_;
  std::string daySprite_;
  std::string todaySprite_;  // the prize waiting today
  Color claimedColor_ = Color::White();

 private:
  // What the window shows: it is laid out, and its status written, again
  // only when this changes.
  struct Shown {
    bool canClaim = false;
    int today = -1;
    int claimed = -1;
    int waitMinutes = 0;  // while no prize is ready
    bool operator==(const Shown&) const = default;
  };

  void Refresh();
  Shown Now() const;

  std::optional<Shown> shown_;
};

}  // namespace spindrop
