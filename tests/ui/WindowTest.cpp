/*
 * Tests a sliding window and the notification that opens one at scene start. The scene builder
 * places a window at its closed position, the test opens or closes it, then advances frames and
 * reads the local x position to follow the slide. Log capture brackets the call or load under
 * test. Since a slide takes several frames, final positions are read only after running longer
 * than its duration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/common/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "ui/DailyRewardsNotification.h"
#include "ui/Window.h"

namespace spindrop {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr float kClosedX = -1080.0f;
constexpr float kOpenX = 0.0f;
constexpr float kSlide = 0.5f;

// The window starts exactly at its closed x, so it counts as closed before any slide. Its y of 100
// is arbitrary but not zero, which lets a test notice a slide that resets y.
Window& AddWindow(Scene& scene, GameObject& canvas, const char* name, bool awakeOpen) {
  GameObject& object = scene.CreateObject(name, &canvas.transform());
  object.transform().SetLocalPosition({kClosedX, 100.0f});
  auto& window = object.AddComponent<Window>();
  window.startXPosition_ = kClosedX;
  window.targetXPosition_ = kOpenX;
  window.moveDuration_ = kSlide;
  window.isAwakeOpen_ = awakeOpen;
  return window;
}

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(bool awakeOpen = false)
      : scene([awakeOpen](Scene& s, GameObject& canvas, GameControl&) {
          AddWindow(s, canvas, "Settings", awakeOpen);
        }) {}

  Window& window() const { return *scene.Find("Canvas/Settings").GetComponent<Window>(); }
  float X() const { return scene.Find("Canvas/Settings").transform().localPosition().x; }
  // Past the slide's end: a tween made in a frame first moves in the next one.
  void RunSlide() { scene.Run(kSlide + 0.1f); }

  UiScene scene;
};

TEST_F(WindowTest, OpensWithALogLineAndAnInOutBackSlide) {
  scene.Open();
  EXPECT_FALSE(window().IsOpen());
  LogCapture log;
  window().OpenWindow();
  EXPECT_THAT(log.lines(), ElementsAre("[info] Window Open"));

  // In-out-back pulls back first, then overshoots the open position.
  scene.Frame();
  scene.Frame();
  EXPECT_LT(X(), kClosedX);
  float furthest = X();
  // Two frames have passed already, so these bring the total to 22, about 0.73 s at 1/30 s each
  // and well past the 0.5 s slide. The largest x is kept because the overshoot is gone again by
  // the end.
  for (int i = 0; i < 20; ++i) {
    scene.Frame();
    furthest = std::max(furthest, X());
  }
  EXPECT_GT(furthest, kOpenX);
  EXPECT_FLOAT_EQ(X(), kOpenX);
  EXPECT_TRUE(window().IsOpen());
  EXPECT_FLOAT_EQ(scene.Find("Canvas/Settings").transform().localPosition().y, 100.0f);
}

TEST_F(WindowTest, ClosingSlidesBackFromWhereverItStands) {
  scene.Open();
  window().OpenWindow();
  // Runs 0.3 s of the 0.5 s slide, so the window is under way but has not come to rest. The
  // assertion below makes sure it has really left the closed position.
  scene.Run(kSlide * 0.6f);
  const float midway = X();
  ASSERT_GT(midway, kClosedX);
  LogCapture log;
  window().CloseWindow();
  EXPECT_THAT(log.lines(), ElementsAre("[info] Window Close"));
  scene.Frame();
  scene.Frame();
  EXPECT_GT(X(), midway);  // the pull back of the new slide, away from its end
  RunSlide();
  EXPECT_FLOAT_EQ(X(), kClosedX);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(WindowTest, AWindowNotMarkedToOpenStaysClosed) {
  scene.Open();
  RunSlide();
  EXPECT_FLOAT_EQ(X(), kClosedX);
}

// TEST_F creates its fixture without arguments, so the variant that opens by itself needs a class
// of its own.
class AwakeOpenWindowTest : public WindowTest {
 protected:
  AwakeOpenWindowTest() : WindowTest(true) {}
};

TEST_F(AwakeOpenWindowTest, OpensAsTheSceneStarts) {
  // Must exist before Open, because the window logs while the scene starts. Contains is used as
  // other lines may be logged during the same load.
  LogCapture log;
  scene.Open();
  EXPECT_THAT(log.lines(), Contains("[info] Window Open"));
  RunSlide();
  EXPECT_FLOAT_EQ(X(), kOpenX);
}

// The notification is made before the window, so its first frame comes first.
TEST(DailyRewardsNotificationTest, OpensItsWindowAsTheSceneStartsWhateverStartsFirst) {
  UiScene scene([](Scene& s, GameObject& canvas, GameControl&) {
    auto& notification =
        s.CreateObject("Daily", &canvas.transform()).AddComponent<DailyRewardsNotification>();
    // The pointer is filled in after both components exist but still inside the build, so it is in
    // place when the notification gets its first frame. The window itself is not marked to open,
    // which leaves the notification as the one that opens it.
    notification.window_ = &AddWindow(s, canvas, "DailyWindow", false);
  });
  scene.Open();
  scene.Run(kSlide + 0.1f);
  EXPECT_FLOAT_EQ(scene.Find("Canvas/DailyWindow").transform().localPosition().x, kOpenX);
}

// The window pointer is left unset on purpose: the scene must still start, with a warning that
// names the object.
TEST(DailyRewardsNotificationTest, WithoutAWindowItSaysSo) {
  UiScene scene([](Scene& s, GameObject& canvas, GameControl&) {
    s.CreateObject("Daily", &canvas.transform()).AddComponent<DailyRewardsNotification>();
  });
  LogCapture log;
  scene.Open();
  EXPECT_THAT(log.lines(),
              Contains("[warning] DailyRewardsNotification on \"Daily\" has no window to open"));
}

}  // namespace
}  // namespace spindrop
