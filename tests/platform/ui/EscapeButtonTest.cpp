/*
 * Presses Escape through the engine's input queue and checks that the button on the same object as
 * the EscapeButton is clicked. The binding notes back on the recorder, so the number of entries is
 * the number of clicks.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EscapeButton.h"
#include "platform/ui/Input.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EscapeButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
      GameObject& back = s.CreateObject("Back");
      button = &back.AddComponent<Button>();
      button->Bind(*recorder, "Note", {Value(std::string("back"))});
      back.AddComponent<EscapeButton>();
    });
  }
  void PressEscape() {
    engine.input().QueueKeyDown(KeyCode::Escape);
    Frames(1);
  }
  Recorder* recorder = nullptr;
  Button* button = nullptr;
};

TEST_F(EscapeButtonTest, EscapePressesItsButtonOncePerPress) {
  PressEscape();
  // Two more frames would show a press that is counted again.
  Frames(2);
  EXPECT_THAT(recorder->pressed, ElementsAre("back"));
}

TEST_F(EscapeButtonTest, AButtonThatCannotBePressedIsLeftAlone) {
  button->interactable = false;
  PressEscape();
  // Interactable again, so only the hidden object can stop the second press.
  button->interactable = true;
  button->gameObject().SetActive(false);
  PressEscape();
  EXPECT_THAT(recorder->pressed, IsEmpty());
}

}  // namespace
}  // namespace spindrop::testing
