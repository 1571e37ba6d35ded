#include "platform/services/DesktopNotifier.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/common/Log.h"
#include "platform/services/Application.h"

namespace spindrop {

namespace {

// libnotify (and the GLib it brings) is loaded the first time a notifier is
// made, not linked: runs without a desktop, headless ones above all, do not
// pay for loading its tree of libraries at every start. It stays loaded.
struct Libnotify {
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

template <class F>
bool Resolve(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

// Null, with one line, when the library or one of its functions is missing.
const Libnotify* LoadLibnotify() {
  static const Libnotify* loaded = [] () -> const Libnotify* {
    void* library = SDL_LoadObject("libnotify.so.4");
    static Libnotify functions;
    Libnotify& f = functions;
    if (library && Resolve(library, "notify_is_initted", f.isInitted) &&
        Resolve(library, "notify_init", f.init) && Resolve(library, "notify_uninit", f.uninit) &&
        Resolve(library, "notify_get_server_info", f.getServerInfo) &&
        Resolve(library, "notify_notification_new", f.notificationNew) &&
        Resolve(library, "notify_notification_set_urgency", f.setUrgency) &&
        Resolve(library, "notify_notification_show", f.show) &&
        Resolve(library, "g_free", f.free) && Resolve(library, "g_error_free", f.errorFree) &&
        Resolve(library, "g_object_unref", f.objectUnref))
      return &functions;
    Debug::LogWarning(std::string("libnotify cannot be loaded (") + SDL_GetError() +
                      "): notifications show inside the game");
    return nullptr;
  }();
  return loaded;
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    Debug::Log("No session bus: notifications show inside the game");
    return;
  }
  const Libnotify* notify = LoadLibnotify();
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
  const Libnotify& notify = *LoadLibnotify();
  if (notify.isInitted()) notify.uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text,
                           const std::string& iconPath, int importance) {
  if (!available_) return false;
  const Libnotify& notify = *LoadLibnotify();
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
