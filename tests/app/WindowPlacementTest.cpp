/*
 * Checks where the window opens: a computed place on the first run, and later the remembered one
 * if it can still be used. The second test shares one in-memory store between its steps, so each
 * Remember replaces what the step before had left.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"
#include "platform/storage/MemoryPrefStore.h"

namespace spindrop {
namespace {

struct ScreenCase {
  const char* name;
  WindowRect usable;
  WindowRect first;
};

TEST(WindowPlacementTest, TheFirstWindowFitsTheUsableAreaInPortraitWithRoomForItsTitleBar) {
  // Rectangles are x, y, width, height. On the laptop 740 - 80 = 660 tall gives 371 wide at 9 to
  // 16, and y is 28 + (740 - 660) / 2 = 68. On the tiny screen 500 - 80 = 420 is under the
  // minimum, so 480 is used.
  const ScreenCase cases[] = {
      // A full HD screen with a 30-point panel: the default size, centred.
      {"1920 x 1080", {0, 30, 1920, 1050}, {690, 75, 540, 960}},
      // A laptop: 740 points under the panel, so 660 tall, 40 clear above.
      {"1366 x 768", {0, 28, 1366, 740}, {497, 68, 371, 660}},
      {"3840 x 2160", {0, 0, 3840, 2160}, {1650, 600, 540, 960}},
      // Never below the minimum, even where that cannot fit.
      {"tiny", {0, 0, 400, 500}, {65, 10, 270, 480}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowPlacement::FirstRect(c.usable), c.first);
  }
}

TEST(WindowPlacementTest, ComesBackWhereItWasLeftWhileThatIsStillOnAScreen) {
  MemoryPrefStore prefs;
  const std::vector<WindowRect> screens = {{0, 30, 1920, 1050}, {1920, 0, 1366, 768}};
  const WindowRect first = WindowPlacement::FirstRect(screens[0]);
  EXPECT_EQ(WindowPlacement::Restore(prefs, screens), first) << "nothing remembered yet";
  EXPECT_FALSE(WindowPlacement::RestoreFullscreen(prefs));

  // Lies wholly on the second screen, which spans x from 1920 to 3286.
  const WindowRect onSecond{2000, 100, 360, 640};
  WindowPlacement::Remember(prefs, onSecond, true);
  EXPECT_EQ(WindowPlacement::Restore(prefs, screens), onSecond);
  EXPECT_TRUE(WindowPlacement::RestoreFullscreen(prefs));

  struct Lost {
    const char* why;
    WindowRect rect;
  };
  // Each rectangle breaks one rule: 4000 is right of both screens, and 35 is only 5 points below
  // the usable top at 30.
  for (const Lost& lost : {Lost{"the screen is gone", {4000, 100, 360, 640}},
                           Lost{"its title bar would be off the top", {100, 35, 360, 640}},
                           Lost{"smaller than the least size", {100, 100, 100, 100}}}) {
    SCOPED_TRACE(lost.why);
    WindowPlacement::Remember(prefs, lost.rect, false);
    EXPECT_EQ(WindowPlacement::Restore(prefs, screens), first);
  }
}

}  // namespace
}  // namespace spindrop
