#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/LocalClock.h"

namespace spindrop {

class DesktopNotifier;

// A notification channel, with the values the notification service takes.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // none 0, low 2, default 3, high 4
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // secret -1, private 0, public 1
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string largeIcon;
  DateTime fireTime;
};

// The local notification service. Scheduled notifications are kept in a file
// in the data folder, so one that came due while the program was closed shows
// at the next start. A due notification goes to the desktop's notification
// server when one is reachable on the session bus, else to the in-game
// presenter; it is dropped once shown.
class LocalNotifications {
 public:
  using InGamePresenter = std::function<void(const ScheduledNotification&)>;
  static constexpr const char* kFileName = "notifications.json";

  explicit LocalNotifications(bool useDesktop);
  ~LocalNotifications();

  void RegisterNotificationChannel(const NotificationChannel& channel);
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // Returns the notification's identifier; an unknown channel is logged and
  // the notification kept all the same.
  int SendNotification(ScheduledNotification notification);
  std::vector<ScheduledNotification> Scheduled();
  void SetInGamePresenter(InGamePresenter presenter) { inGame_ = std::move(presenter); }
  // Shows what has come due; nothing while no way to show it is there.
  void ShowDue();

  // The schedule kept in a data folder, for listing without a running game.
  static std::vector<ScheduledNotification> ReadSchedule(const std::string& dataFolder);

 private:
  void Load();
  void Save() const;
  bool Present(const ScheduledNotification& notification);

  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  bool loaded_ = false;
  bool useDesktop_;
  std::unique_ptr<DesktopNotifier> desktop_;
  InGamePresenter inGame_;
};

}  // namespace spindrop
