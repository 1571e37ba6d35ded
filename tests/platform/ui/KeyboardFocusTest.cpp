#include <gmock/gmock.h>

#include "platform/EngineFixture.h"
#include "platform/ui/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyboardFocus.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lays the panel over the controls and hands its Ok the focus, as an
// announcement that asks for an answer does.
class Announcer : public ComponentOf<Announcer> {
 public:
  void Announce() {
    panel->SetActive(true);
    focus->Focus(*ok);
  }
  void DeclareOperations(OperationList& ops) const override {
    ops.Add("Announce", &Announcer::Announce);
  }
  GameObject* panel = nullptr;
  KeyboardFocus* focus = nullptr;
  Button* ok = nullptr;
};

class KeyboardFocusTest : public EngineTest {
 protected:
  // Built out of reading order on purpose, with controls the focus skips.
  // Behind everything, a clear full-screen tap area; over everything, a hidden panel with its own two
  // controls, whose Ok has its face on a child.
  void SetUp() override {
    Load([&](Scene& s) {
      recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
      focus = &s.CreateObject("Focus").AddComponent<KeyboardFocus>();
      Control(s, nullptr, "TapArea", {0, 0}, {1080, 1920}).color = Color::Clear();
      Control(s, nullptr, "Bottom", {0, -400});
      Control(s, nullptr, "Right", {300, 10});
      Control(s, nullptr, "Left", {-300, 0});
      Control(s, nullptr, "Play", {0, 300}).gameObject().AddComponent<DefaultButton>();
      Control(s, nullptr, "Hidden", {0, -200}).gameObject().SetActive(false);
      Control(s, nullptr, "Offstage", {1300, 0});  // a window slid off the canvas
      Control(s, nullptr, "Locked", {0, -600}).gameObject().GetComponent<Button>()->interactable =
          false;

      panel = &s.CreateObject("Panel");
      Image& backdrop = panel->AddComponent<Image>();
      backdrop.size = {1080, 1920};
      backdrop.color = Color{0, 0, 0, 0.7f};
      backdrop.raycastTarget = true;
      GameObject& ok = s.CreateObject("Ok", &panel->transform());
      ok.AddComponent<Button>().Bind(*recorder, "Note", {std::string("Ok")});
      ok.AddComponent<DefaultButton>();
      Control(s, &ok, "Face", {0, 0});
      Control(s, panel, "Cancel", {0, -200});
      panel->SetActive(false);
    });
  }

  // A 200 x 100 control noting its name; a face alone when the parent holds the Button.
  Image& Control(Scene& s, GameObject* parent, const char* name, Vec2 position,
                 Vec2 size = {200, 100}) {
    GameObject& object = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(position);
    Image& image = object.AddComponent<Image>();
    image.size = size;
    image.raycastTarget = true;
    if (!parent || !parent->GetComponent<Button>())
      object.AddComponent<Button>().Bind(*recorder, "Note", {std::string(name)});
    return image;
  }

  void Press(KeyCode key) {
    engine.input().QueueKeyDown(key);
    Frames(1);
  }
  std::string Focused() const {
    return focus->focused() ? focus->focused()->gameObject().name() : "(none)";
  }
  std::vector<std::string> Walk(KeyCode key, int presses) {
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
      Press(key);
      names.push_back(Focused());
    }
    return names;
  }

  Recorder* recorder = nullptr;
  KeyboardFocus* focus = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(KeyboardFocusTest, TabVisitsTheReachableControlsTopToBottomThenLeftToRight) {
  EXPECT_THAT(Walk(KeyCode::Tab, 5), ElementsAre("Play", "Left", "Right", "Bottom", "Play"));
  EXPECT_THAT(Walk(KeyCode::Down, 1), ElementsAre("Left"));
  EXPECT_THAT(Walk(KeyCode::Right, 1), ElementsAre("Right"));
  EXPECT_THAT(recorder->pressed, IsEmpty());
}

TEST_F(KeyboardFocusTest, UpAndLeftGoBackAndWrapRound) {
  EXPECT_THAT(Walk(KeyCode::Up, 2), ElementsAre("Bottom", "Right"));
  EXPECT_THAT(Walk(KeyCode::Left, 3), ElementsAre("Left", "Play", "Bottom"));
}

TEST_F(KeyboardFocusTest, APanelLaidOverTheControlsKeepsTheFocusWithinIt) {
  Press(KeyCode::Tab);
  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");
  EXPECT_THAT(Walk(KeyCode::Tab, 3), ElementsAre("Ok", "Cancel", "Ok"));
}

TEST_F(KeyboardFocusTest, ReturnPressesTheFocusedControlElseTheTopMostDefault) {
  Press(KeyCode::Return);
  EXPECT_THAT(recorder->pressed, ElementsAre("Play"));
  Walk(KeyCode::Tab, 3);
  Press(KeyCode::Return);
  EXPECT_THAT(recorder->pressed, ElementsAre("Play", "Right"));

  panel->SetActive(true);
  Press(KeyCode::Return);  // the covered Right has lost the focus
  EXPECT_THAT(recorder->pressed, ElementsAre("Play", "Right", "Ok"));
}

TEST_F(KeyboardFocusTest, TheFocusDropsWhenItsControlHidesOrLocks) {
  Walk(KeyCode::Tab, 2);
  ASSERT_EQ(Focused(), "Left");
  scene().Find("Left")->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");

  Walk(KeyCode::Tab, 1);
  scene().Find("Play")->GetComponent<Button>()->interactable = false;
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");
  EXPECT_FALSE(focus->Press());  // and no default is left to press
}

// A tap moves the focus to the control it pressed; a window laid over it
// takes the focus away, and closing the window gives it back, also when the
// focus had moved into the window meanwhile.
TEST_F(KeyboardFocusTest, AControlGivenTheFocusHoldsItAndHandsItBackToWhereItWas) {
  Announcer& announcer = scene().CreateObject("Announcer").AddComponent<Announcer>();
  announcer.panel = panel;
  announcer.focus = focus;
  announcer.ok = scene().Find("Panel/Ok")->GetComponent<Button>();
  Button& right = *scene().Find("Right")->GetComponent<Button>();
  right.onClick.clear();
  right.Bind(announcer, "Announce");

  for (const bool byKeyboard : {false, true}) {
    SCOPED_TRACE(byKeyboard ? "opened with Return" : "opened with a tap");
    if (byKeyboard) {
      focus->Previous();
      Press(KeyCode::Tab);  // back onto Right by the keyboard
      ASSERT_EQ(Focused(), "Right");
      Press(KeyCode::Return);
    } else {
      engine.input().QueueTap({300, 10});
      Frames(1);
    }
    EXPECT_EQ(Focused(), "Ok");
    EXPECT_THAT(Walk(KeyCode::Tab, 2), ElementsAre("Cancel", "Ok")) << "nothing under the panel";
    recorder->pressed.clear();
    Press(KeyCode::Return);
    EXPECT_THAT(recorder->pressed, ElementsAre("Ok"));
    panel->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "Right");
  }
}

TEST_F(KeyboardFocusTest, TheFocusFollowsATapAndComesBackWhenAWindowCloses) {
  engine.input().QueueTap({300, 10});
  Frames(1);
  EXPECT_EQ(Focused(), "Right");

  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");
  panel->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "Right");

  panel->SetActive(true);
  Walk(KeyCode::Tab, 2);
  ASSERT_EQ(Focused(), "Cancel");
  panel->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "Right");
  panel->SetActive(true);
  Frames(1);
  panel->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "Right") << "the window's own controls were not forgotten";
}

// The clear tap area under the controls is no control: a tap on it takes the
// focus away, and it is not one to come back to once it could be visited.
TEST_F(KeyboardFocusTest, ATapBesideTheControlsTakesTheFocusAwayForGood) {
  engine.input().QueueTap({300, 10});
  Frames(1);
  ASSERT_EQ(Focused(), "Right");
  engine.input().QueueTap({0, 700});
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");

  scene().Find("TapArea")->GetComponent<Image>()->color = Color::White();
  Frames(1);
  EXPECT_EQ(Focused(), "(none)");
}

}  // namespace
}  // namespace spindrop::testing
