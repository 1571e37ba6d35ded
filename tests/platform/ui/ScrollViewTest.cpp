/*
 * Checks a scrolling list: where its rows hang, how wheel, drag and keyboard focus move it, and
 * which controls a tap reaches. The fixture builds a viewport, its content and ten rows with
 * buttons that note their names in the recorder, so a test queues input, steps frames and reads
 * back the scroll or the names pressed. Queued input acts only once a frame is run. y grows upward
 * from the centre, so scrolling down the list raises the rows.
 */
#include <gmock/gmock.h>

#include "platform/EngineFixture.h"
#include "platform/ui/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ScrollView.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 400 x 300 viewport at the centre over a list of ten 100-high rows (1000
// high with its padding of 0): it scrolls by up to 700. A control stands
// below the viewport, where rows scrolled out of it would lie.
class ScrollViewTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
      focus = &s.CreateObject("Focus").AddComponent<KeyboardFocus>();
      GameObject& viewport = s.CreateObject("List");
      Image& back = viewport.AddComponent<Image>();
      back.size = {400, 300};
      back.raycastTarget = true;
      list = &viewport.AddComponent<ScrollView>();
      GameObject& content = s.CreateObject("Content", &viewport.transform());
      GridLayout& grid = content.AddComponent<GridLayout>();
      grid.cellSize = {400, 100};
      list->content = &content;
      // The rows are given no position of their own, as the grid places them in the frame that
      // SetUp runs at its end.
      for (int i = 0; i < 10; ++i) Control(s, &content, "Row " + std::to_string(i), {});
      Control(s, nullptr, "Below", {0, -200});
    });
    Frames(1);
  }

  Image& Control(Scene& s, GameObject* parent, const std::string& name, Vec2 position) {
    GameObject& object = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(position);
    Image& image = object.AddComponent<Image>();
    image.size = {400, 100};
    image.raycastTarget = true;
    // The name travels as the operation's argument, so the recorder tells which control was
    // pressed.
    object.AddComponent<Button>().Bind(*recorder, "Note", {name});
    return image;
  }

  float RowY(int row) {
    // Takes the position in the scene rather than the local one, so the figure includes the scroll
    // and can be set against the viewport's edges at 150 and -150.
    return scene().Find("List/Content/Row " + std::to_string(row))->transform().position().y;
  }
  InputState& input() { return engine.input(); }

  Recorder* recorder = nullptr;
  KeyboardFocus* focus = nullptr;
  ScrollView* list = nullptr;
};

TEST_F(ScrollViewTest, RowsHangFromTheTopAndTheWheelScrollsWithinTheEnds) {
  EXPECT_FLOAT_EQ(RowY(0), 100.0f) << "row 0 fills the top of the viewport";
  EXPECT_FLOAT_EQ(list->MaxScroll(), 700.0f);
  // A negative wheel moves down the list. The 30 frames leave time for the movement to end before
  // the exact figure is compared.
  input().QueueWheel({0, 0}, -2.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scroll(), 2.0f * list->wheelStep);
  input().QueueWheel({0, 0}, -20.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scroll(), 700.0f) << "no further than the last row";
  // x 500 lies outside the viewport, which reaches only 200 to either side.
  input().QueueWheel({500, 0}, 20.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scroll(), 700.0f) << "a wheel beside the viewport scrolls nothing";
  input().QueueWheel({0, 0}, 20.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scroll(), 0.0f);
}

TEST_F(ScrollViewTest, ATapPressesOnReleaseAndADragScrollsWithoutPressing) {
  input().QueueTap({0, 100});
  Frames(1);
  EXPECT_THAT(recorder->pressed, ElementsAre("Row 0"));

  recorder->pressed.clear();
  input().QueuePointerDown({0, 0});
  Frames(1);
  EXPECT_THAT(recorder->pressed, IsEmpty()) << "the press waits for the release";
  // The pointer goes up by 150, and the scroll must go from 0 to the same figure.
  input().QueuePointerMove({0, 150});
  Frames(1);
  EXPECT_FLOAT_EQ(list->scroll(), 150.0f) << "the list follows the pointer";
  // Row 1 was under the press at y 0 and, carried along to 150, is still under the release, so
  // only the drag keeps it from being pressed.
  input().QueuePointerUp({0, 150});
  Frames(1);
  EXPECT_THAT(recorder->pressed, IsEmpty()) << "a drag presses nothing";
}

TEST_F(ScrollViewTest, OnlyWhatShowsInTheViewportTakesTaps) {
  // Row 3 has its centre at 100 - 3 * 100 = -200, just where Below stands.
  input().QueueTap({0, -200});
  Frames(1);
  EXPECT_THAT(recorder->pressed, ElementsAre("Below"))
      << "row 3 lies under the control but outside the viewport";
}

// A tap outside the viewport passes the list by, but not a list inside it:
// what lies under that one shows, and takes taps, in its own viewport.
TEST_F(ScrollViewTest, AListInsideTheListTakesTapsInItsOwnViewport) {
  GameObject& row = *scene().Find("List/Content/Row 6");
  GameObject& inner = scene().CreateObject("Inner", &row.transform());
  Image& back = inner.AddComponent<Image>();
  back.size = {400, 100};
  ScrollView& innerList = inner.AddComponent<ScrollView>();
  GameObject& content = scene().CreateObject("Content", &inner.transform());
  content.AddComponent<GridLayout>().cellSize = {400, 100};
  innerList.content = &content;
  Control(scene(), &content, "Inner row", {});
  // The inner grid needs a frame to place its row before the tap.
  Frames(1);
  // Row 6 stands at 100 - 6 * 100 = -500, so the tap falls outside the outer viewport but within
  // the inner one.
  const float y = RowY(6);
  ASSERT_LT(y, -150.0f) << "row 6 lies below the outer viewport";
  input().QueueTap({0, y});
  Frames(1);
  EXPECT_THAT(recorder->pressed, ElementsAre("Inner row"));
}

TEST_F(ScrollViewTest, KeyboardFocusRunsThroughTheListAndScrollsToItsRow) {
  std::vector<std::string> order;
  // Rows out of view count as reachable and keep their place in the list: row 4 at -300 lies lower
  // than Below at -200, yet comes before it.
  for (Button* button : KeyboardFocus::Reachable()) order.push_back(button->gameObject().name());
  EXPECT_THAT(order, ElementsAre("Row 0", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6",
                                 "Row 7", "Row 8", "Row 9", "Below"));
  // With nothing focused the first step takes row 0, so six steps reach row 5. Its lower edge
  // starts at -450, and the list must scroll by at least 300 to bring it to the viewport's edge at
  // -150.
  for (int i = 0; i < 6; ++i) focus->Next();
  Frames(30);
  EXPECT_EQ(focus->focused()->gameObject().name(), "Row 5");
  EXPECT_GE(RowY(5) - 50.0f, -150.0f) << "the focused row shows whole";
  EXPECT_LE(RowY(5) + 50.0f, 150.0f);
  focus->Press();
  EXPECT_THAT(recorder->pressed, ElementsAre("Row 5"));
}

}  // namespace
}  // namespace spindrop::testing
