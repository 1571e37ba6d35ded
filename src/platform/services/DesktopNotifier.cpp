#include "platform/services/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/common/Log.h"
#include "platform/services/Application.h"

namespace spindrop {

DesktopNotifier::DesktopNotifier() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    Debug::Log("No session bus: notifications show inside the game");
    return;
  }
  if (!notify_is_initted() && !notify_init(Application::productName().c_str())) {
    Debug::LogWarning("libnotify could not start: notifications show inside the game");
    return;
  }
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* spec = nullptr;
  if (!notify_get_server_info(&name, &vendor, &version, &spec)) {
    Debug::LogWarning("No notification server answers on the session bus: notifications show "
                      "inside the game");
    return;
  }
  serverName_ = name ? name : "";
  g_free(name);
  g_free(vendor);
  g_free(version);
  g_free(spec);
  available_ = true;
  Debug::Log("Desktop notifications through " + serverName_);
}

DesktopNotifier::~DesktopNotifier() {
  if (available_ && notify_is_initted()) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text,
                           const std::string& iconPath, int importance) {
  if (!available_) return false;
  NotifyNotification* notification =
      notify_notification_new(title.c_str(), text.c_str(), iconPath.empty() ? nullptr : iconPath.c_str());
  notify_notification_set_urgency(notification,
                                  importance <= 2 ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  if (!shown) {
    Debug::LogWarning(std::string("Desktop notification failed: ") +
                      (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  g_object_unref(G_OBJECT(notification));
  return shown;
}

}  // namespace spindrop
