/*
 * Drives the main scene's menu, panels, settings and shop as a player would, by clicks and keys,
 * and checks what shows, what can be reached, what is stored and which music plays. Values the
 * scene has to find on opening are stored in PlayerPrefs first. After an action a test lets time
 * or frames pass where windows slide or scenes load, and only then looks. The helpers find their
 * objects anew on each call, so they still work after a scene has been loaded again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "gameflow/GameData.h"
#include "minishooter/MiniShooterControls.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/main/MainSceneValues.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

// Climbs to the root and joins the names on the way back, in the form that Find takes: a root
// object gives its bare name, a menu button gives Canvas/Menu/Play.
std::string PathOf(const GameObject& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// The menu and its panels as a player meets them, with mouse and keyboard.
class MenuControlsTest : public MainSceneTest {
 protected:
  // The name must be that of a child of SoundManager with an AudioSource, such as Music, Game,
  // Weapon or Enemy.
  AudioSource& Channel(const std::string& name) {
    return *engine.scenes().active().Find("SoundManager/" + name)->GetComponent<AudioSource>();
  }
  // Measured relative to the canvas, like kSettingsOpenX and kSettingsClosedX, with which it is
  // compared.
  float SettingsX() {
    return engine.scenes().active().Find("Canvas/Settings")->transform().localPosition().x;
  }
  // The controls Tab visits now, by path, in its order.
  std::vector<std::string> Reachable() {
    std::vector<std::string> paths;
    for (Button* button : KeyboardFocus::Reachable()) paths.push_back(PathOf(button->gameObject()));
    return paths;
  }
  // Gives an empty string while nothing has the focus, so a comparison with a path fails cleanly
  // instead of following a null pointer.
  std::string Focused() {
    Button* button = FindObjectOfType<KeyboardFocus>()->focused();
    return button ? PathOf(button->gameObject()) : "";
  }
  // The calendar slides in as the scene starts; Escape sends it away.
  void CloseCalendar() {
    // Waits out the slide in before Escape and the slide out after it, each with 0.1 s to spare,
    // so the menu's buttons are in reach when it returns.
    RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
    Press(KeyCode::Escape);
    RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  }
  void OpenSettings() {
    Click("Canvas/Menu/Settings");
    RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  }
};

TEST_F(MenuControlsTest, MenuShowsTheStoredRecordsAndPlaysItsMusicFromTheStart) {
  // Three different numbers, so a label that showed the wrong record would be noticed.
  PlayerPrefs::SetInt("BestLevel", 4);
  PlayerPrefs::SetInt("TotalStars", 120);
  PlayerPrefs::SetInt("BestHits", 37);
  Open();
  EXPECT_EQ(LabelAt("Canvas/Menu/BestLevel"), "4");
  EXPECT_EQ(LabelAt("Canvas/Menu/Stars"), "120");
  EXPECT_EQ(LabelAt("Canvas/Menu/Best"), "37");
  EXPECT_EQ(LabelAt("Canvas/Menu/Version"), "Version: " + GameData::Shared().GameVersion());
  EXPECT_EQ(Channel("Music").clip, "music_menu");
  EXPECT_TRUE(Channel("Music").isPlaying());
}

TEST_F(MenuControlsTest, CalendarOpensOverTheMenuAsTheSceneStartsAndEscapeClosesIt) {
  Open();
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  const std::vector<std::string> reachable = Reachable();
  // The whole list is compared, so a single menu button still in reach under the calendar would
  // fail the test.
  EXPECT_EQ(reachable,
            (std::vector<std::string>{"Canvas/Menu/Calendar/Claim", "Canvas/Menu/Calendar/Close"}))
      << "the calendar covers the menu";
  Press(KeyCode::Escape);
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  EXPECT_EQ(Reachable().front(), "Canvas/Menu/Play");
  Click("Canvas/Menu/Daily");
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  EXPECT_EQ(Reachable().front(), "Canvas/Menu/Calendar/Claim") << "the menu's entry opens it again";
}

TEST_F(MenuControlsTest, TabVisitsTheMenuButtonsAndReturnPressesTheFocusedOne) {
  Open();
  CloseCalendar();
  EXPECT_EQ(Reachable(), (std::vector<std::string>{"Canvas/Menu/Play", "Canvas/Menu/MiniGame",
                                                   "Canvas/Menu/Settings", "Canvas/Menu/Rate",
                                                   "Canvas/Menu/Daily", "Canvas/Menu/Shop",
                                                   "Canvas/Menu/Tasks", "Canvas/Menu/Quit"}))
      << "the settings and calendar windows wait off the canvas, out of reach";
  // Nothing is focused yet, so the first Tab lands on the first button and the second Tab on the
  // next.
  Press(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Canvas/Menu/Play");
  Press(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Canvas/Menu/MiniGame");
  // Up steps back by one, so Return presses Play and not the mini game.
  Press(KeyCode::Up);
  EXPECT_EQ(Focused(), "Canvas/Menu/Play");
  Press(KeyCode::Return);
  EXPECT_TRUE(Shown("Canvas/GamePlay"));
  EXPECT_FALSE(Shown("Canvas/Menu"));
}

TEST_F(MenuControlsTest, ReturnAloneStartsAGameThenResumesFromThePausePanel) {
  Open();
  Press(KeyCode::Return);
  ASSERT_TRUE(Shown("Canvas/GamePlay"));
  // Paused by a direct call, so Return is the one key pressed in this test.
  control().PauseGame();
  Press(KeyCode::Return);
  EXPECT_FALSE(Shown("Canvas/PausePanel"));
  EXPECT_TRUE(Channel("Music").isPlaying());
}

TEST_F(MenuControlsTest, EscapePausesAGameAndClosesThePausePanelWithTheMusicBack) {
  Open();
  StartGame();
  Press(KeyCode::Escape);
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
  EXPECT_FALSE(control().CanPlay());
  EXPECT_TRUE(Channel("Music").isPaused());
  // Taken after the pause has begun, so movement before it does not count. The positions must then
  // be exactly equal, as even a slow drift would show after a second.
  const Vec2 unitAt = aimedUnit()->transform().position();
  RunFor(1.0f);
  EXPECT_EQ(aimedUnit()->transform().position(), unitAt) << "nothing moves while paused";

  Press(KeyCode::Escape);
  EXPECT_FALSE(Shown("Canvas/PausePanel"));
  EXPECT_TRUE(control().CanPlay());
  // The clip is checked as well, because the music that comes back must be the game's and not
  // music_menu.
  EXPECT_EQ(Channel("Music").clip, "music_play");
  EXPECT_TRUE(Channel("Music").isPlaying());
}

TEST_F(MenuControlsTest, LeavingForTheMenuAsksFirstAndEscapeStays) {
  Open();
  StartGame();
  Press(KeyCode::Escape);
  Click("Canvas/PausePanel/Menu");
  EXPECT_TRUE(Shown("Canvas/PausePanel/Leave"));
  EXPECT_TRUE(Shown("Canvas/GamePlay")) << "nothing is given up yet";
  // Two layers are open here, and one Escape closes the upper one alone.
  Press(KeyCode::Escape);
  EXPECT_FALSE(Shown("Canvas/PausePanel/Leave"));
  EXPECT_TRUE(Shown("Canvas/PausePanel")) << "back to the pause panel, not to play";

  // The question was turned down above, so it has to be brought up again before Confirm can be
  // clicked.
  Click("Canvas/PausePanel/Menu");
  Click("Canvas/PausePanel/Leave/Confirm");
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/GamePlay"));
  EXPECT_TRUE(Shown("Canvas/Menu"));
}

TEST_F(MenuControlsTest, ThePausePanelsSoundSwitchesAgreeWithTheSettings) {
  Open();
  StartGame();
  Press(KeyCode::Escape);
  Click("Canvas/PausePanel/Music");
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/PausePanel/Music/Off"));
  // The settings window waits off the canvas at this point, yet its mark counts as shown: the
  // check is about being switched on, not about lying in view.
  EXPECT_TRUE(Shown("Canvas/Settings/Music/Off"));
  // MusicState() gives the key under which the choice is stored, not the choice itself.
  EXPECT_EQ(PlayerPrefs::GetString(GameData::Shared().MusicState()), "OFF");
  Click("Canvas/PausePanel/Music");
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/PausePanel/Music/Off"));
  // The sound switch was not touched, so it must not have followed the music switch.
  EXPECT_FALSE(Shown("Canvas/PausePanel/Sound/Off"));
}

TEST_F(MenuControlsTest, EscapeLeavesTheLosePanelOpen) {
  Open();
  StartGame();
  control().ShowLosePanel();
  Press(KeyCode::Escape);
  EXPECT_TRUE(Shown("Canvas/LosePanel"));
  EXPECT_FALSE(Shown("Canvas/PausePanel"));
}

TEST_F(MenuControlsTest, ReturnOnTheLosePanelEndsTheGame) {
  Open();
  StartGame();
  control().ShowLosePanel();
  RunFor(0.5f);  // the panel grows in
  Press(KeyCode::Return);
  Frames(2);  // the scene loads again
  EXPECT_TRUE(Shown("Canvas/Menu"));
  EXPECT_FALSE(Shown("Canvas/GamePlay"));
}

TEST_F(MenuControlsTest, QuitEndsTheProgramAndClosingDuringAGameAsksFirst) {
  Open();
  CloseCalendar();
  StartGame();
  Press(KeyCode::Escape);
  // The question can be found while it is hidden, and hiding does not destroy it, so this one
  // reference serves for both rounds below.
  GameObject& question = *engine.scenes().active().Find("Canvas/PausePanel/Quit");
  question.SetActive(true);  // what closing the window does during a game
  Press(KeyCode::Escape);
  EXPECT_FALSE(Shown("Canvas/PausePanel/Quit")) << "Escape stays";
  // Dismissing the question must leave no request behind, or the check after Confirm would prove
  // nothing.
  EXPECT_FALSE(engine.app().quitRequested());
  question.SetActive(true);
  Click("Canvas/PausePanel/Quit/Confirm");
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(MenuControlsTest, WithoutANetworkTheMenuAndThePauseStillRespond) {
  // Set before Open, so the scene is without a network from its first frame.
  engine.app().ForceReachability(NetworkReachability::NotReachable);
  Open();
  CloseCalendar();
  // 21 s takes in one look of the watch with a second to spare.
  RunFor(21.0f);  // the network watch looks every 20 s
  ASSERT_TRUE(Shown("Canvas/NoInternet"));
  Click("Canvas/Menu/Play");  // fails unless the tap reaches the button
  EXPECT_TRUE(Shown("Canvas/GamePlay"));
  Press(KeyCode::Escape);
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
}

TEST_F(MenuControlsTest, TheMenusQuitEndsTheProgram) {
  Open();
  CloseCalendar();
  Click("Canvas/Menu/Quit");
  // Quitting is a request that the app keeps, so the engine is still there to be asked about it.
  EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(MenuControlsTest, SettingsSlideInOverTheMenuAndEscapeSlidesThemOut) {
  Open();
  CloseCalendar();
  OpenSettings();
  // Half a unit of tolerance, as the window gets here by sliding.
  EXPECT_NEAR(SettingsX(), main_scene::kSettingsOpenX, 0.5f);
  const std::vector<std::string> reachable = Reachable();
  EXPECT_EQ(reachable.front(), "Canvas/Settings/Music");
  EXPECT_EQ(reachable.back(), "Canvas/Settings/Close");
  // Counted over the whole list, since its first and last entries would not reveal a menu button
  // in between.
  EXPECT_EQ(std::count(reachable.begin(), reachable.end(), "Canvas/Menu/Play"), 0)
      << "the window covers the menu";

  Press(KeyCode::Escape);
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  EXPECT_NEAR(SettingsX(), main_scene::kSettingsClosedX, 0.5f);
  EXPECT_TRUE(Shown("Canvas/Menu")) << "Escape closed the window and started nothing";
  EXPECT_EQ(Reachable().front(), "Canvas/Menu/Play");
}

TEST_F(MenuControlsTest, SoundSwitchesMuteTheirChannelsAndTheChoiceOutlivesARestart) {
  Open();
  OpenSettings();
  Click("Canvas/Settings/Music");
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "OFF");
  EXPECT_TRUE(Shown("Canvas/Settings/Music/Off"));
  EXPECT_TRUE(Channel("Music").mute());
  // Music has a channel of its own; the sound switch below governs the other three.
  EXPECT_FALSE(Channel("Game").mute());

  Click("Canvas/Settings/Sound");
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "OFF");
  EXPECT_TRUE(Shown("Canvas/Settings/Sound/Off"));
  for (const char* channel : {"Game", "Weapon", "Enemy"}) EXPECT_TRUE(Channel(channel).mute());

  Click("Canvas/Settings/Music");
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
  EXPECT_FALSE(Shown("Canvas/Settings/Music/Off"));
  EXPECT_FALSE(Channel("Music").mute());

  // Music is now stored as ON and sound as OFF, so the scene that loads has to bring back two
  // different states, in the marks as well as in the channels.
  control().Restart();
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/Settings/Music/Off"));
  EXPECT_TRUE(Shown("Canvas/Settings/Sound/Off"));
  EXPECT_FALSE(Channel("Music").mute());
  EXPECT_TRUE(Channel("Game").mute());
}

TEST_F(MenuControlsTest, WeaponBoughtInTheShopIsTheOneTheNextGameThrows) {
  // Weapon 3 takes 1200 of these stars, which leaves the 100 checked below.
  PlayerPrefs::SetInt("TotalStars", 1300);
  Open();
  Click("Canvas/Settings/Weapons");
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  const std::vector<std::string> reachable = Reachable();
  EXPECT_EQ(std::count(reachable.begin(), reachable.end(), "Canvas/Shop/List/Content/Weapon 3"), 1)
      << "the settings lead to the shop";
  Click("Canvas/Shop/List/Content/Weapon 3");
  // One click both pays for the weapon and selects it.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 3);
  EXPECT_EQ(LabelAt("Canvas/Menu/Stars"), "100") << "the menu shows the balance at once";
  EXPECT_EQ(LabelAt("Canvas/Shop/Stars"), "100");

  Click("Canvas/Shop/Close");
  RunFor(main_scene::kSettingsSlideSeconds + 0.1f);
  Click("Canvas/Menu/Play");
  // There is no ready weapon right after Play. If none comes within 1 s, the assert ends the test
  // before the next line follows the pointer.
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  EXPECT_EQ(readyWeapon()->GetComponent<Image>()->sprite, "weapon_3");
}

TEST_F(MenuControlsTest, MiniShooterButtonOpensTheFieldAndItsBackButtonComesBackToTheMenu) {
  Open();
  Click("Canvas/Menu/MiniGame");
  Frames(1);
  // Build index 2 is the mini game's field, and 0 is the main scene that Back returns to.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_NE(FindObjectOfType<MiniShooterControls>(), nullptr);
  Click("Canvas/TopBar/Back");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  // The main scene is already the active one, and gets one more frame before its menu is checked.
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/Menu"));
}

}  // namespace
}  // namespace spindrop
