/*
 * Picks the window's opening rectangle and keeps it in the preference store between runs. Restore
 * takes the saved rectangle if it is complete, large enough and still on a screen; otherwise
 * FirstRect computes one from the first area given.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include "platform/storage/PrefStore.h"

namespace spindrop {

WindowRect WindowPlacement::FirstRect(const WindowRect& usable) {
  const int roomy = usable.height - 2 * kTitleBarRoom;
  // An area 800 high gives a window 720 high and 405 wide, with 40 left above and below once
  // centred; the minimum holds even where it does not fit.
  int height = std::clamp(roomy, kMinimumHeight, kDefaultHeight);
  int width = height * 9 / 16;
  if (width > usable.width) {  // a screen narrower than it is tall
    width = std::max(kMinimumWidth, usable.width);
    height = width * 16 / 9;
  }
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
          height};
}

std::optional<WindowRect> WindowPlacement::Remembered(const PrefStore& prefs) {
  for (const char* key : {kXKey, kYKey, kWidthKey, kHeightKey})
    if (!prefs.HasKey(key)) return std::nullopt;
  const WindowRect rect{prefs.GetInt(kXKey), prefs.GetInt(kYKey), prefs.GetInt(kWidthKey),
                        prefs.GetInt(kHeightKey)};
  if (rect.width < kMinimumWidth || rect.height < kMinimumHeight) return std::nullopt;
  return rect;
}

WindowRect WindowPlacement::Restore(const PrefStore& prefs,
                                    const std::vector<WindowRect>& usableAreas) {
  if (usableAreas.empty()) return {0, 0, kDefaultWidth, kDefaultHeight};
  if (const std::optional<WindowRect> remembered = Remembered(prefs)) {
    // The title bar stands above the window's own area; it must be on a screen too.
    WindowRect withTitleBar = *remembered;
    // Moving the top up 20 and adding 20 to the height leaves the bottom edge in place.
    withTitleBar.y -= kTitleBarRoom / 2;
    withTitleBar.height += kTitleBarRoom / 2;
    // One area must hold it whole, so a window straddling two screens is placed afresh.
    for (const WindowRect& usable : usableAreas)
      if (usable.Contains(withTitleBar)) return *remembered;
  }
  return FirstRect(usableAreas.front());
}

bool WindowPlacement::RestoreFullscreen(const PrefStore& prefs) {
  return prefs.GetInt(kFullscreenKey) != 0;
}

void WindowPlacement::Remember(PrefStore& prefs, const WindowRect& windowed, bool fullscreen) {
  prefs.SetInt(kXKey, windowed.x);
  prefs.SetInt(kYKey, windowed.y);
  prefs.SetInt(kWidthKey, windowed.width);
  prefs.SetInt(kHeightKey, windowed.height);
  prefs.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
}

}  // namespace spindrop
