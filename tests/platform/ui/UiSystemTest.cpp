/*
 * Checks which button a tap reaches and in what order the tree is drawn. A tap given straight to
 * UiSystem returns the button it pressed, while a queued one is handled as the frame runs. The
 * buttons all press one counter, so its hits tell how many taps landed and the returned pointer
 * tells where. For drawing, a backend that notes names takes the place of the engine's own.
 */
#include <gmock/gmock.h>

#include "platform/EngineFixture.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;

// Notes the objects drawn, in order.
class RecordingBackend : public RenderBackend {
 public:
  // Starting afresh here makes drawn hold just the latest frame, however many have run.
  void BeginFrame() override { drawn.clear(); }
  void DrawImage(const Image& image) override { drawn.push_back(image.gameObject().name()); }
  // The suffix tells an object's text from its image, since Label carries both.
  void DrawText(const Text& text) override { drawn.push_back(text.gameObject().name() + ":text"); }
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  std::vector<std::string> drawn;
};

class Counter : public ComponentOf<Counter> {
 public:
  void Hit() { ++hits; }
  void DeclareOperations(OperationList& ops) const override { ops.Add("Hit", &Counter::Hit); }
  int hits = 0;
};

class UiSystemTest : public EngineTest {
 protected:
  // A full-screen field button, and over it a panel whose child image is a
  // second button's face.
  void SetUp() override {
    Load([&](Scene& s) {
      counter = &s.CreateObject("Counter").AddComponent<Counter>();
      GameObject& field = s.CreateObject("Field");
      Image& fieldImage = field.AddComponent<Image>();
      fieldImage.size = {1080, 1920};
      fieldImage.raycastTarget = true;
      fieldButton = &field.AddComponent<Button>();
      fieldButton->Bind(*counter, "Hit");

      // The button sits on the panel and the image on its child, so a tap on the face has to climb
      // to the parent to find a button. On screen the face covers x from 180 to 220 and y from
      // -100 to 100.
      GameObject& panel = s.CreateObject("Panel");
      panel.transform().SetLocalPosition({200, 0});
      panel.transform().SetLocalRotation(90);
      panel.transform().SetLocalScale(2);
      panelButton = &panel.AddComponent<Button>();
      panelButton->Bind(*counter, "Hit");
      GameObject& face = s.CreateObject("Face", &panel.transform());
      Image& faceImage = face.AddComponent<Image>();
      faceImage.size = {100, 20};  // turned and doubled: 40 wide, 200 high
      faceImage.raycastTarget = true;
      GameObject& label = s.CreateObject("Label", &face.transform());
      label.AddComponent<Text>();
      // Doubled by the panel's scale this spans 2000 by 2000 units, so it also covers the point
      // 230, 0. If it took taps, that one would climb to the panel's button and not reach the
      // field.
      label.AddComponent<Image>().size = {1000, 1000};  // drawn, takes no taps
    });
  }
  Counter* counter = nullptr;
  Button* fieldButton = nullptr;
  Button* panelButton = nullptr;
};

TEST_F(UiSystemTest, TapGoesToTheTopMostTapTakingImageAndBubblesToItsButton) {
  UiSystem& ui = engine.ui();
  EXPECT_EQ(ui.Tap({200, 90}), panelButton) << "inside the turned, scaled face";
  EXPECT_EQ(ui.Tap({230, 0}), fieldButton) << "outside the face's 40-unit width";
  scene().Find("Panel")->SetActive(false);
  EXPECT_EQ(ui.Tap({200, 90}), fieldButton) << "hidden images take no taps";
  EXPECT_EQ(ui.Tap({5000, 0}), nullptr);
  // One hit came through the panel and two through the field; the tap at 5000 met no image and
  // pressed nothing.
  EXPECT_EQ(counter->hits, 3);
}

// What is drawn later lies on top: a child over its parent, a later sibling
// over an earlier one, objects kept across loads over the scene.
TEST_F(UiSystemTest, TapsFollowTheDrawingOrderOfOverlappingImages) {
  UiSystem& ui = engine.ui();
  GameObject& field = *scene().Find("Field");
  const auto button = [this](GameObject& object) {
    object.AddComponent<Button>().Bind(*counter, "Hit");
    return object.GetComponent<Button>();
  };
  const auto image = [](GameObject& object) {
    Image& picture = object.AddComponent<Image>();
    picture.size = {50, 50};
    picture.raycastTarget = true;
  };
  GameObject& child = scene().CreateObject("Child", &field.transform());
  image(child);
  Button* childButton = button(child);
  GameObject& later = scene().CreateObject("Later", &field.transform());
  // Child covers x from -25 to 25 and Later from -5 to 45, so a tap at -10 meets only the first of
  // them and a tap at 10 meets both.
  later.transform().SetLocalPosition({20, 0});
  image(later);
  Button* laterButton = button(later);
  EXPECT_EQ(ui.Tap({-10, 0}), childButton) << "the child over the field";
  EXPECT_EQ(ui.Tap({10, 0}), laterButton) << "the later sibling over the earlier";

  GameObject& kept = scene().CreateObject("Kept");
  image(kept);
  Button* keptButton = button(kept);
  DontDestroyOnLoad(kept);
  // After lies on the same spot and is made later, so creation order alone would give it the tap.
  GameObject& after = scene().CreateObject("After");
  image(after);
  button(after);
  EXPECT_EQ(ui.Tap({0, 0}), keptButton) << "kept across loads: over the whole scene";
}

TEST_F(UiSystemTest, QueuedTapIsRoutedDuringTheFrame) {
  // Inside the field, which reaches 540 to each side and 960 up and down, and clear of the face.
  engine.input().QueueTap({-300, 500});
  Frames(1);
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(UiSystemTest, DrawWalksTheTreeInHierarchyOrder) {
  auto backend = std::make_unique<RecordingBackend>();
  // The reference is taken before the move, as the pointer is empty afterwards.
  RecordingBackend& recorder = *backend;
  engine.SetRenderBackend(std::move(backend));
  // Disabling one component leaves the others at work, so Label's text is still drawn. Panel has
  // no image and adds no name.
  scene().Find("Panel/Face/Label")->GetComponent<Image>()->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(recorder.drawn, ElementsAre("Field", "Face", "Label:text"));
}

}  // namespace
}  // namespace spindrop::testing
