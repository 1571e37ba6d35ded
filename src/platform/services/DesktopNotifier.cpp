#include "platform/services/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/common/Log.h"
#include "platform/common/RuntimeLibrary.h"
#include "platform/services/Application.h"

namespace spindrop {

namespace {

// libnotify (and the GLib it brings) is loaded the first time a notifier is
// made, not linked: runs without a desktop, headless ones above all, do not
// pay for loading its tree of libraries at every start. It stays loaded.
struct Libnotify {
  static constexpr const char* kFileName = "libnotify.so.4";
  static constexpr const char* kWithout = "notifications show inside the game";

  void FindIn(RuntimeLibrary& library) {
    library.Find("notify_is_initted", isInitted);
    library.Find("notify_init", init);
    library.Find("notify_uninit", uninit);
    library.Find("notify_get_server_info", getServerInfo);
    library.Find("notify_notification_new", notificationNew);
    library.Find("notify_notification_set_urgency", setUrgency);
    library.Find("notify_notification_show", show);
    library.Find("g_free", free);
    library.Find("g_error_free", errorFree);
    library.Find("g_object_unref", objectUnref);
  }

  decltype(&notify_is_initted) isInitted = nullptr;
  decltype(&notify_init) init = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_get_server_info) getServerInfo = nullptr;
  decltype(&notify_notification_new) notificationNew = nullptr;
  decltype(&notify_notification_set_urgency) setUrgency = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_free) free = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&g_object_unref) objectUnref = nullptr;
};

}  // namespace

DesktopNotifier::DesktopNotifier() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    Debug::Log("No session bus: notifications show inside the game");
    return;
  }
  const Libnotify* notify = RuntimeLibrary::Table<Libnotify>();
  if (!notify) return;
  if (!notify->isInitted() && !notify->init(Application::productName().c_str())) {
    Debug::LogWarning("libnotify could not start: notifications show inside the game");
    return;
  }
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* spec = nullptr;
  if (!notify->getServerInfo(&name, &vendor, &version, &spec)) {
    Debug::LogWarning("No notification server answers on the session bus: notifications show "
                      "inside the game");
    return;
  }
  serverName_ = name ? name : "";
  for (char* text : {name, vendor, version, spec}) notify->free(text);
  available_ = true;
  Debug::Log("Desktop notifications through " + serverName_);
}

DesktopNotifier::~DesktopNotifier() {
  // Available only once the library was loaded.
  if (!available_) return;
  const Libnotify& notify = *RuntimeLibrary::Table<Libnotify>();
  if (notify.isInitted()) notify.uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text,
                           const std::string& iconPath, int importance) {
  if (!available_) return false;
  const Libnotify& notify = *RuntimeLibrary::Table<Libnotify>();
  NotifyNotification* notification = notify.notificationNew(
      title.c_str(), text.c_str(), iconPath.empty() ? nullptr : iconPath.c_str());
  notify.setUrgency(notification, importance <= 2 ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
  GError* error = nullptr;
  const bool shown = notify.show(notification, &error);
  if (!shown) {
    // A desktop that refused once is not asked again every frame: the caller
    // falls back to its own way of showing.
    available_ = false;
    Debug::LogWarning(std::string("Desktop notification failed: ") +
                      (error ? error->message : "unknown error") +
                      "; no more notifications go to the desktop");
    if (error) notify.errorFree(error);
  }
  notify.objectUnref(notification);
  return shown;
}

}  // namespace spindrop
