/*
 * Checks what Escape and a lost window focus do in the menu, during play and over open panels.
 * KeyboardShortcuts holds a list of panels, each with the control that closes it or null. An open
 * panel takes the key first, and only with none in the way does Escape pause a running game. The
 * tests queue a key, run a frame and then look at the panels and at CanPlay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/Window.h"

namespace spindrop {
namespace {

constexpr float kClosedX = 1080.0f;

// The controls scene with Escape's panels: a sliding settings window with its
// close control and a notice with none; with resumeControl, the pause panel
// names its Resume control too.
UiScene::Builder ShortcutScene(bool resumeControl) {
  // The flag is captured by value because the builder runs after this function has returned.
  return [resumeControl](Scene& s, GameObject& canvas, GameControl& control) {
    auto& keys = s.CreateObject("Keys").AddComponent<KeyboardShortcuts>();

    GameObject& settings = s.CreateObject("Settings", &canvas.transform());
    // The window stays active while it is closed and is merely moved aside, so the tests read its
    // x position instead of asking whether it is shown.
    settings.transform().SetLocalPosition({kClosedX, 0.0f});
    auto& window = settings.AddComponent<Window>();
    window.startXPosition_ = kClosedX;
    window.moveDuration_ = 0.3f;
    auto& close = s.CreateObject("Close", &settings.transform()).AddComponent<Button>();
    close.Bind(window, "CloseWindow");
    keys.panels.push_back({&settings, &close});

    GameObject& notice = s.CreateObject("ComingSoon", &canvas.transform());
    notice.SetActive(false);
    // Null means that the panel has no control Escape could press.
    keys.panels.push_back({&notice, nullptr});

    if (!resumeControl) return;
    GameObject* pausePanel = control._pausePanel.get();
    auto& resume = s.CreateObject("Resume", &pausePanel->transform()).AddComponent<Button>();
    resume.Bind(control, "GetDemoStart");
    // The pause panel goes to the front of the list, ahead of the settings window and the notice.
    keys.panels.insert(keys.panels.begin(), {pausePanel, &resume});
  };
}

class KeyboardShortcutsTest : public ::testing::Test {
 protected:
  // TEST_F needs a constructor without arguments, which the default value provides;
  // ResumeControlTest passes true instead.
  explicit KeyboardShortcutsTest(bool resumeControl = false)
      : scene(ShortcutScene(resumeControl)) {}

  // A queued key takes effect in the following frame, so the press includes that frame.
  void Press(KeyCode key) {
    scene.engine.input().QueueKeyDown(key);
    scene.Frame();
  }
  bool Paused() const { return scene.Shown("Canvas/PausePanel") && !scene.control().CanPlay(); }
  float SettingsX() const { return scene.Find("Canvas/Settings").transform().localPosition().x; }

  UiScene scene;
};

// The pause panel is not in the list in this fixture, so the second Escape has to close it without
// a control to press.
TEST_F(KeyboardShortcutsTest, EscapePausesAGameInPlayAndClosesThePausePanelAgain) {
  scene.Open();
  scene.EnterPlay();
  scene.sound().PlayGamePlayMusic();
  Press(KeyCode::Escape);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(scene.Channel("Music").isPaused());

  Press(KeyCode::Escape);
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
  EXPECT_TRUE(scene.control().CanPlay());
}

TEST_F(KeyboardShortcutsTest, EscapeInTheMenuDoesNothing) {
  scene.Open();
  Press(KeyCode::Escape);
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
  EXPECT_TRUE(scene.Shown("Canvas/Menu"));
}

TEST_F(KeyboardShortcutsTest, EscapeLeavesTheLosePanelAndTheAfterBossWindow) {
  for (const char* panel : {"Canvas/LosePanel", "Canvas/AfterBoss"}) {
    // Each panel gets its own Open and EnterPlay, so that the first one, which is still showing,
    // does not hold the key for the second.
    scene.Open();
    scene.EnterPlay();
    scene.Find(panel).SetActive(true);
    Press(KeyCode::Escape);
    EXPECT_TRUE(scene.Shown(panel)) << panel;
    EXPECT_FALSE(scene.Shown("Canvas/PausePanel")) << panel;
  }
}

TEST_F(KeyboardShortcutsTest, EscapeClosesAnOpenWindowWithItsCloseControlThenPauses) {
  scene.Open();
  scene.EnterPlay();
  scene.Find("Canvas/Settings").GetComponent<Window>()->OpenWindow();
  // Half a second outlasts the slide of 0.3 s, here and after the closing below.
  scene.Run(0.5f);
  ASSERT_FLOAT_EQ(SettingsX(), 0.0f);

  Press(KeyCode::Escape);
  scene.Run(0.5f);
  EXPECT_FLOAT_EQ(SettingsX(), kClosedX);
  // One press does one thing: the first Escape is used up by the window, and the second one
  // pauses.
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));

  Press(KeyCode::Escape);
  EXPECT_TRUE(Paused());
}

TEST_F(KeyboardShortcutsTest, APanelWithoutACloseControlHoldsEscape) {
  scene.Open();
  scene.EnterPlay();
  // With no control to press, the open notice neither closes nor lets the key through to the
  // pause.
  scene.Find("Canvas/ComingSoon").SetActive(true);
  Press(KeyCode::Escape);
  EXPECT_TRUE(scene.Shown("Canvas/ComingSoon"));
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
}

TEST_F(KeyboardShortcutsTest, LosingTheWindowFocusDuringPlayPausesAndRegainingItDoesNotResume) {
  scene.Open();
  scene.EnterPlay();
  scene.Frame();
  scene.engine.app().SetFocused(false);
  scene.Frame();
  EXPECT_TRUE(Paused());
  scene.engine.app().SetFocused(true);
  // A full second is run after the focus returns, so that a delayed resume would show as well.
  scene.Run(1.0f);
  EXPECT_TRUE(Paused());
}

TEST_F(KeyboardShortcutsTest, LosingTheFocusInTheMenuPausesNothing) {
  scene.Open();
  scene.engine.app().SetFocused(false);
  scene.Frame();
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
}

class ResumeControlTest : public KeyboardShortcutsTest {
 protected:
  ResumeControlTest() : KeyboardShortcutsTest(true) {}
};

TEST_F(ResumeControlTest, EscapeOnThePausePanelPressesItsResumeControl) {
  scene.Open();
  scene.EnterPlay();
  Press(KeyCode::Escape);
  ASSERT_TRUE(Paused());
  Press(KeyCode::Escape);
  EXPECT_FALSE(scene.Shown("Canvas/PausePanel"));
  EXPECT_TRUE(scene.control().CanPlay());
  // The test never asks for the gameplay music itself, so the clip shows that Escape went through
  // the bound GetDemoStart and did not merely hide the panel.
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
  EXPECT_TRUE(scene.Channel("Music").isPlaying());
}

}  // namespace
}  // namespace spindrop
