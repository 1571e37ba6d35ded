/*
 * Opens and closes a panel through ShowPanel and checks its scale, its backdrop and its buttons
 * along the way. PanelShown gives the intended state, which changes at once, while activeSelf
 * stays true until the closing animation has ended. Twenty frames are enough for either animation
 * to finish.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/PanelTransition.h"

namespace spindrop {
namespace {

// A dimmed panel holding a pressable button and one that is greyed out.
class PanelTransitionTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Load([this](Scene& s) {
      GameObject& object = s.CreateObject("Panel");
      backdrop = &object.AddComponent<Image>();
      backdrop->color = {0.0f, 0.0f, 0.0f, 0.7f};
      GameObject& ok = s.CreateObject("Ok", &object.transform());
      ok.AddComponent<Image>();
      button = &ok.AddComponent<Button>();
      GameObject& greyed = s.CreateObject("Greyed", &object.transform());
      greyed.AddComponent<Image>();
      greyedButton = &greyed.AddComponent<Button>();
      greyedButton->interactable = false;
      transition = &object.AddComponent<PanelTransition>();
      panel = &object;
      // Hidden last, once the components and their original looks are set up, so each test begins
      // with a closed panel.
      object.SetActive(false);
    });
  }

  GameObject* panel = nullptr;
  Image* backdrop = nullptr;
  Button* button = nullptr;
  Button* greyedButton = nullptr;
  PanelTransition* transition = nullptr;
};

TEST_F(PanelTransitionTest, OpensGrowingAndDarkeningToItsOwnLook) {
  ShowPanel(panel, true);
  EXPECT_TRUE(PanelShown(panel));
  // No frame has run yet, so the first picture drawn is already small and pale instead of flashing
  // at full size.
  EXPECT_LT(panel->transform().localScale(), 1.0f);
  EXPECT_LT(backdrop->color.a, 0.7f);
  Frames(20);
  EXPECT_FLOAT_EQ(panel->transform().localScale(), 1.0f);
  EXPECT_FLOAT_EQ(backdrop->color.a, 0.7f);
}

TEST_F(PanelTransitionTest, ClosingCountsAsHiddenAndPressesNothingTwice) {
  ShowPanel(panel, true);
  Frames(20);
  ShowPanel(panel, false);
  EXPECT_TRUE(panel->activeSelf()) << "still drawn while it shrinks away";
  EXPECT_FALSE(PanelShown(panel));
  // Buttons go dead as soon as closing begins, although the panel is still visible.
  EXPECT_FALSE(button->Click());
  Frames(20);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(backdrop->color.a, 0.7f) << "ready to open again";
  ShowPanel(panel, true);
  EXPECT_TRUE(button->Click());
  // Reopening gives each button back the state it had before, instead of making them all
  // pressable.
  EXPECT_FALSE(greyedButton->interactable) << "a greyed button stays greyed";
}

TEST_F(PanelTransitionTest, ShownAgainWhileClosingStaysOpen) {
  ShowPanel(panel, true);
  Frames(20);
  ShowPanel(panel, false);
  // Two frames leave the closing half done. The reopening must cancel it, or its end would switch
  // the panel off during the next twenty frames.
  Frames(2);
  ShowPanel(panel, true);
  Frames(20);
  EXPECT_TRUE(PanelShown(panel));
  EXPECT_FLOAT_EQ(panel->transform().localScale(), 1.0f);
  EXPECT_TRUE(button->Click());
}

}  // namespace
}  // namespace spindrop
