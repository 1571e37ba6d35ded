/*
 * Binds named component operations with fixed arguments to a button and clicks it. Bind checks
 * name, argument count and types at once and throws on a mismatch; Click then calls the bindings
 * in the order they were made, skips those whose target is gone, and returns whether the button
 * could be pressed. Menu notes its calls as text, so order and arguments can be compared.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/EngineFixture.h"
#include "platform/ui/Button.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Menu : public ComponentOf<Menu> {
 public:
  void Open(std::string panel, int page) { calls.push_back(panel + std::to_string(page)); }
  void Toggle(bool on) { calls.push_back(on ? "on" : "off"); }
  // Returns a Routine, so a click has to start it as a coroutine; slid is noted only if it lives
  // into the next frame.
  Routine Slide(float) {
    calls.push_back("slide");
    co_await NextFrame{};
    calls.push_back("slid");
  }
  void DeclareOperations(OperationList& ops) const override {
    ops.Add("Open", &Menu::Open);
    ops.Add("Toggle", &Menu::Toggle);
    ops.Add("Slide", &Menu::Slide);
  }
  std::vector<std::string> calls;
};

class ButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      menu = &s.CreateObject("Menu").AddComponent<Menu>();
      other = &s.CreateObject("Other").AddComponent<Menu>();
      button = &s.CreateObject("Button").AddComponent<Button>();
    });
  }
  Menu* menu = nullptr;
  Menu* other = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ClickCallsEveryBindingInOrderWithItsArguments) {
  button->Bind(*menu, "Open", {Value(std::string("Shop")), Value(2)});
  button->Bind(*other, "Toggle", {Value(true)});
  button->Bind(*menu, "Toggle", {Value(false)});
  EXPECT_TRUE(button->Click());
  EXPECT_THAT(menu->calls, ElementsAre("Shop2", "off"));
  EXPECT_THAT(other->calls, ElementsAre("on"));
}

TEST_F(ButtonTest, BoundRoutineRunsOnItsComponent) {
  button->Bind(*menu, "Slide", {Value(0.5f)});
  button->Click();
  EXPECT_THAT(menu->calls, ElementsAre("slide"));
  menu->gameObject().SetActive(false);
  Frames(1);
  EXPECT_THAT(menu->calls, ElementsAre("slide")) << "it belonged to the hidden menu";
}

TEST_F(ButtonTest, HiddenOrNotInteractableButtonDoesNothing) {
  button->Bind(*menu, "Toggle", {Value(true)});
  button->interactable = false;
  EXPECT_FALSE(button->Click());
  // Made interactable again, so that hiding is the one reason left for the second refusal.
  button->interactable = true;
  button->gameObject().SetActive(false);
  EXPECT_FALSE(button->Click());
  EXPECT_TRUE(menu->calls.empty());
}

TEST_F(ButtonTest, BindingToADestroyedTargetIsSkipped) {
  button->Bind(*other, "Toggle", {Value(true)});
  button->Bind(*menu, "Toggle", {Value(true)});
  Destroy(other->gameObject());
  Frames(1);
  // Click still returns true with a dead binding, and the later one on menu is called.
  EXPECT_TRUE(button->Click());
  EXPECT_THAT(menu->calls, ElementsAre("on"));
}

struct BindCase {
  const char* operation;
  std::vector<Value> args;
  const char* message;
};

class ButtonBindTest : public ButtonTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(ButtonBindTest, RefusesWhatDoesNotFitTheOperation) {
  const BindCase& c = GetParam();
  try {
    button->Bind(*menu, c.operation, c.args);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
  // A refused binding leaves nothing behind for a later click.
  EXPECT_TRUE(button->onClick.empty());
}

// Types must match as they stand: 2.0f is not turned into an int, nor 1 into a bool. Arguments are
// counted from 1 in the messages.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ButtonBindTest,
    ::testing::Values(BindCase{"Close", {}, "Menu has no operation \"Close\""},
                      BindCase{"Toggle", {}, "Menu.Toggle takes 1 argument(s), got 0"},
                      BindCase{"Open", {Value(std::string("Shop")), Value(2.0f)},
                               "Menu.Open: argument 2 must be int, got float"},
                      BindCase{"Toggle", {Value(1)}, "argument 1 must be bool, got int"}));

}  // namespace
}  // namespace spindrop::testing
