#pragma once

#include <optional>
#include <vector>

namespace spindrop {

class PrefStore;

// A window's place on the desktop, in screen points.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(const WindowRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }
  bool operator==(const WindowRect&) const = default;
};

// Where the window opens. The first time it takes the largest portrait (9:16)
// size, up to the default, that leaves room for a title bar in the usable
// area of the screen (the screen less its panels), centred there; after that
// it comes back where the player left it, as long as that still fits one of
// the screens. The place is kept in the preference store under keys of its own.
class WindowPlacement {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr int kMinimumWidth = 270;
  static constexpr int kMinimumHeight = 480;
  // Room kept above the window for a title bar, and below it, in points.
  static constexpr int kTitleBarRoom = 40;

  static constexpr const char* kXKey = "WindowX";
  static constexpr const char* kYKey = "WindowY";
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kFullscreenKey = "WindowFullscreen";

  static WindowRect FirstRect(const WindowRect& usable);
  // The remembered place if one of the usable areas holds it, else the first.
  static WindowRect Restore(const PrefStore& prefs, const std::vector<WindowRect>& usableAreas);
  static bool RestoreFullscreen(const PrefStore& prefs);
  static void Remember(PrefStore& prefs, const WindowRect& windowed, bool fullscreen);

 private:
  static std::optional<WindowRect> Remembered(const PrefStore& prefs);
};

}  // namespace spindrop
