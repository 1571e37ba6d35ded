#pragma once

#include <string>

namespace spindrop {

// Desktop notifications through libnotify, over the session bus. Unavailable
// where no session bus or notification server answers.
class DesktopNotifier {
 public:
  DesktopNotifier();
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // False from the start without a desktop, and after the first refused show.
  bool available() const { return available_; }
  // Urgency follows the importance (high: critical is avoided, it never expires).
  bool Show(const std::string& title, const std::string& text, const std::string& iconPath,
            int importance);
  const std::string& serverName() const { return serverName_; }

 private:
  bool available_ = false;
  std::string serverName_;
};

}  // namespace spindrop
