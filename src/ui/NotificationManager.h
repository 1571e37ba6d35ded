#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace spindrop {

class InGameNotificationManager;
struct ScheduledNotification;

// The game's notification channel and its daily-reward reminder. Where the
// desktop has no notification server, a due reminder shows as the in-game
// notice, with its own content.
class NotificationManager : public ComponentOf<NotificationManager> {
 public:
  static constexpr const char* kChannelId = "channel_id";
  // The reminder's large icon: a picture of that name in the data folder.
  static constexpr const char* kReminderIcon = "notification1icon";

  void Start() override;
  void OnDestroy() override;
  void DeclareOperations(OperationList& ops) const override;

  void CreateNotificationChannel();
  // Schedules the reminder fireTime seconds from now.
  void SendGetDailyRewardNotification(double fireTime);

  // Scene value: the in-game notice that shows a reminder while the game runs.
  Ref<InGameNotificationManager> notice_;

 private:
  // Controls and scripts pass the delay as a float.
  void SendReminderIn(float seconds);
  void ShowInGame(const ScheduledNotification& notification);
};

}  // namespace spindrop
