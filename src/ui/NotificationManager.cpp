/*
 * Registers the channel at start and gives the notification service a callback that shows a
 * notification inside the game. A reminder is built from fixed texts and a delay, then handed to
 * the service. When it comes back through the callback, its title and text go to the in-game
 * notice, if the scene has one.
 */
#include "ui/NotificationManager.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/time/LocalClock.h"
#include "ui/InGameNotificationManager.h"

namespace spindrop {

namespace {

const NotificationChannel kChannel{
    .id = NotificationManager::kChannelId,
    .name = "Default channel",
    .description = "Generic notifications",
    .importance = 4,
    .canBypassDnd = false,
    .canShowBadge = false,
    .enableLights = false,
    .enableVibration = false,
    .lockScreenVisibility = 0,
};

// Shown to the player in Russian: the daily reward is ready and should be taken before it
// disappears.
constexpr const char* kReminderTitle = "Ежедневная награда!";
constexpr const char* kReminderText =
    "У Вас готова ежедневная награда. Не забудь её взять пока она не изчезла!";

}  // namespace

void NotificationManager::DeclareOperations(OperationList& ops) const {
  ops.Add("CreateNotificationChannel", &NotificationManager::CreateNotificationChannel);
  ops.Add("SendGetDailyRewardNotification", &NotificationManager::SendReminderIn);
}

void NotificationManager::Start() {
  // The channel comes first, because the reminders refer to it by its id.
  CreateNotificationChannel();
  Services::Current().notifications.SetInGamePresenter(
      [self = Ref<NotificationManager>(this)](const ScheduledNotification& notification) {
        if (self) self->ShowInGame(notification);
      });
}

void NotificationManager::OnDestroy() {
  // Destruction can come when no engine is current, and then there is no service to take the
  // callback back from.
  if (Engine::HasCurrent()) Services::Current().notifications.SetInGamePresenter(nullptr);
}

void NotificationManager::CreateNotificationChannel() {
  Services::Current().notifications.RegisterNotificationChannel(kChannel);
}

void NotificationManager::SendGetDailyRewardNotification(double fireTime) {
  ScheduledNotification reminder;
  reminder.channelId = kChannelId;
  reminder.title = kReminderTitle;
  reminder.text = kReminderText;
  reminder.largeIcon = kReminderIcon;
  // The argument is a delay, while the reminder wants a moment on the local clock: 3600 at 10:00
  // gives 11:00.
  reminder.fireTime = LocalClock::Now().AddSeconds(fireTime);
  Services::Current().notifications.SendNotification(reminder);
}

void NotificationManager::SendReminderIn(float seconds) { SendGetDailyRewardNotification(seconds); }

void NotificationManager::ShowInGame(const ScheduledNotification& notification) {
  if (notice_) notice_->ShowMessage(notification.title, notification.text);
}

}  // namespace spindrop
