/*
 * Drives the operations of the settings panel by name and compares their effects in the GameData
 * flags, the stored preferences, the marks on the canvas and the muted sound channels. UiScene
 * keeps the builder from the fixture, and each test calls Open before it looks up anything in the
 * scene. Preferences and flags that the scene should start from are therefore set before Open.
 * Later tests follow a choice further, through a restart, into the next game or to an opened link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonManager.h"
#include "ui/InGameNotificationManager.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The settings panel of the menu: a ButtonManager with its two marks, a
// panel it opens and closes, and a launcher with five weapon pictures.
class ButtonManagerTest : public ::testing::Test {
 protected:
  ButtonManagerTest()
      : scene([this](Scene& s, GameObject& canvas, GameControl&) {
          auto& manager =
              s.CreateObject("Buttons", &canvas.transform()).AddComponent<ButtonManager>();
          manager.game_Data = &data;
          manager.musicBlockImage = &s.CreateObject("MusicMark", &canvas.transform());
          manager.soundBlockImage = &s.CreateObject("SoundMark", &canvas.transform());
          // The panel starts hidden so that opening it is a visible change.
          s.CreateObject("Settings", &canvas.transform()).SetActive(false);
          BuildLauncher(s);
        }) {}

  static void BuildLauncher(Scene& s) {
    // The sprites run from weapon_0 to weapon_4 and the default is weapon_0, so a launcher that
    // ignores a stored choice of 3 is told apart from one that follows it. The respawn time of 0.1
    // s is shorter than the 0.3 s the weapon test runs.
    auto& launcher = s.CreateObject("Launcher").AddComponent<WeaponManager>();
    launcher.weaponPrefabs = &s.CreateTemplate("Weapon");
    launcher.weaponPrefabs->AddComponent<Image>();
    launcher.weaponDefaultSprite = "weapon_0";
    for (int i = 0; i < 5; ++i) launcher.weaponSprite.push_back("weapon_" + std::to_string(i));
    launcher.respawnTime = 0.1f;
  }

  // Looked up anew on each call, so it still finds the right object after a restart has replaced
  // the scene.
  ButtonManager& manager() const { return *FindObjectOfType<ButtonManager>(); }
  bool Muted(const char* channel) const { return scene.Channel(channel).mute(); }
  // This and EffectsUnmuted are not opposites: with only "Enemy" muted, both return false. A test
  // that expects one of them to be true therefore checks all three channels.
  bool EffectsMuted() const { return Muted("Game") && Muted("Enemy") && Muted("Weapon"); }
  bool EffectsUnmuted() const { return !Muted("Game") && !Muted("Enemy") && !Muted("Weapon"); }
  // Calls through the operation table, as a bound control does, instead of calling the method
  // directly. The name must be in the table, because the result of Find is used without a check.
  void Call(const char* operation) { manager().Operations().Find(operation)->call(manager(), {}); }

  // It is declared before scene, so it is constructed first and destroyed last; the manager inside
  // the scene keeps a pointer to it.
  GameData data;  // the test's own record: the switch flags live in it
  UiScene scene;
};

TEST_F(ButtonManagerTest, TwoTapsOnTheMusicSwitchTurnMusicOffThenOnAndLeaveTheEffects) {
  scene.Open();
  ASSERT_TRUE(data.IsMusicOn());

  Call("MusicSwitch");
  EXPECT_FALSE(data.IsMusicOn());
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "OFF");
  EXPECT_TRUE(scene.Shown("Canvas/MusicMark"));
  EXPECT_TRUE(Muted("Music"));
  EXPECT_TRUE(EffectsUnmuted());
  // The tap's own sound plays on an effects channel, so it is heard even though this tap has just
  // muted the music.
  EXPECT_EQ(scene.Channel("Game").clip, "button");
  EXPECT_TRUE(scene.Channel("Game").isPlaying());

  Call("MusicSwitch");
  EXPECT_TRUE(data.IsMusicOn());
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
  EXPECT_FALSE(scene.Shown("Canvas/MusicMark"));
  EXPECT_FALSE(Muted("Music"));
  EXPECT_TRUE(EffectsUnmuted());
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "ON");
}

TEST_F(ButtonManagerTest, TwoTapsOnTheSoundSwitchMuteThenUnmuteTheEffectsAndNeverTheMusic) {
  scene.Open();
  Call("SoundSwitch");
  EXPECT_FALSE(data.IsSoundOn());
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "OFF");
  EXPECT_TRUE(scene.Shown("Canvas/SoundMark"));
  EXPECT_TRUE(EffectsMuted());
  EXPECT_FALSE(Muted("Music"));

  Call("SoundSwitch");
  EXPECT_TRUE(data.IsSoundOn());
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "ON");
  EXPECT_FALSE(scene.Shown("Canvas/SoundMark"));
  EXPECT_TRUE(EffectsUnmuted());
  EXPECT_FALSE(Muted("Music"));
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
}

// One row of the table: the strings are what the preferences hold before the scene opens, the two
// bools what must come out of them.
struct StoredSwitches {
  const char* name;
  const char* music;  // null: absent (a fresh player)
  const char* sound;
  bool musicOn;
  bool soundOn;
};

// GoogleTest finds this through the namespace of its argument and prints the case name in a
// failure message instead of the raw bytes of the struct. It has to stay in the same namespace as
// StoredSwitches.
void PrintTo(const StoredSwitches& c, std::ostream* os) { *os << c.name; }

class StoredSwitchTest : public ButtonManagerTest,
                         public ::testing::WithParamInterface<StoredSwitches> {};

// The flags in memory may say anything (here the opposite of the stored
// choice): the scene starts from what the player stored.
TEST_P(StoredSwitchTest, FlagsAndMarksShowTheStoredChoiceWhenTheSceneStarts) {
  const StoredSwitches& c = GetParam();
  // A null entry leaves the key unset, which is a different state from storing an empty string.
  if (c.music) PlayerPrefs::SetString("MusicState", c.music);
  if (c.sound) PlayerPrefs::SetString("SoundState", c.sound);
  data.SetIsMusicOn(!c.musicOn);
  data.SetIsSoundOn(!c.soundOn);
  scene.Open();
  EXPECT_EQ(data.IsMusicOn(), c.musicOn);
  EXPECT_EQ(data.IsSoundOn(), c.soundOn);
  EXPECT_EQ(scene.Shown("Canvas/MusicMark"), !c.musicOn);
  EXPECT_EQ(scene.Shown("Canvas/SoundMark"), !c.soundOn);
  EXPECT_EQ(Muted("Music"), !c.musicOn);
  EXPECT_EQ(EffectsMuted(), !c.soundOn);
}

// An absent key counts as on, while a stored value counts as on only if it is exactly "ON": the
// last row stores "on" for the music and expects it off. The lambda turns the row names into test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Stored, StoredSwitchTest,
    ::testing::Values(StoredSwitches{"FreshPlayer", nullptr, nullptr, true, true},
                      StoredSwitches{"BothOn", "ON", "ON", true, true},
                      StoredSwitches{"MusicOff", "OFF", "ON", false, true},
                      StoredSwitches{"SoundOff", "ON", "OFF", true, false},
                      StoredSwitches{"LowerCaseCountsAsOff", "on", "OFF", false, false}),
    [](const ::testing::TestParamInfo<StoredSwitches>& info) { return info.param.name; });

TEST_F(ButtonManagerTest, AfterARestartOneTapTurnsTheStoredOffBackOn) {
  scene.Open();
  Call("MusicSwitch");
  scene.control().Restart();
  scene.Frame();
  scene.Frame();
  EXPECT_TRUE(scene.Shown("Canvas/MusicMark"));
  EXPECT_TRUE(Muted("Music"));

  // The tap has to start from the stored OFF. If the restarted scene believed the music was on,
  // this tap would store OFF a second time.
  Call("MusicSwitch");
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
  EXPECT_FALSE(scene.Shown("Canvas/MusicMark"));
  EXPECT_FALSE(Muted("Music"));
}

TEST_F(ButtonManagerTest, SocialButtonsOpenTheirLinks) {
  scene.Open();
  // The table holds pointers into data, so the expected link is the very string the manager reads
  // and no address is repeated here.
  const std::pair<const char*, const std::string*> links[] = {{"GetVK", &data._ourVK},
                                                              {"GetFB", &data._ourFB},
                                                              {"GetInstagram", &data._ourInstagram},
                                                              {"GetYouTube", &data._ourYouTube}};
  for (const auto& [operation, link] : links) {
    Call(operation);
    EXPECT_EQ(scene.engine.app().lastOpenedUrl(), *link) << operation;
  }
}

// A link that will not open is no silent button: the in-game notice says so.
TEST_F(ButtonManagerTest, ALinkThatCannotOpenSaysSoInTheNotice) {
  scene.Open();
  Scene& active = scene.engine.scenes().active();
  // The notice is added after the scene has opened, so the manager has to find it at the time of
  // the tap. Its message starts hidden, which lets the first, successful link prove that nothing
  // is shown.
  auto& notice = active.CreateObject("Notice").AddComponent<InGameNotificationManager>();
  notice.message_ = &active.CreateObject("Message", &notice.transform());
  notice.messageTitle_ = &notice.message_->AddComponent<Text>();
  notice.message_->SetActive(false);

  Call("GetVK");
  EXPECT_FALSE(notice.message_->activeSelf()) << "a link that opened needs no notice";
  // Changing the record in place is enough, since the manager works on the same object through its
  // pointer.
  data._ourVK = "vk.com/spindrop_game";  // no scheme: refused
  Call("GetVK");
  EXPECT_TRUE(notice.message_->activeSelf());
  EXPECT_EQ(notice.messageTitle_->text, "LINK UNAVAILABLE");
}

TEST_F(ButtonManagerTest, SelectWeaponThreeStartsTheNextGameWithWeaponThree) {
  scene.Open();
  // Choosing only stores the number. The launcher takes it up when a game starts, which is why the
  // preference is checked first and the sprite after GetStart.
  manager().Operations().Find("SelectWeapon")->call(manager(), {3});
  ASSERT_TRUE(PlayerPrefs::HasKey("SelectedWeaponID"));
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 3);

  scene.control().GetStart(true);
  // Longer than the respawn time of 0.1 s, so the launcher has its weapon in place.
  scene.Run(0.3f);
  auto& launcher = *FindObjectOfType<WeaponManager>();
  EXPECT_EQ(launcher.selectedWeaponSprite, "weapon_3");
  ASSERT_EQ(launcher.transform().childCount(), 1);
  EXPECT_EQ(launcher.transform().GetChild(0)->gameObject().GetComponent<Image>()->sprite,
            "weapon_3");
}

TEST_F(ButtonManagerTest, ControlsOpenAndClosePanelsByTheirPath) {
  scene.Open();
  GameObject& face = scene.engine.scenes().active().CreateObject("Open");
  Button& open = face.AddComponent<Button>();
  // The control carries the panel as a path string, and the path is turned into an object when the
  // control is pressed.
  open.Bind(manager(), "OpenPanel", {std::string("Canvas/Settings")});
  ASSERT_TRUE(open.Click());
  EXPECT_TRUE(scene.Shown("Canvas/Settings"));

  manager().ClosePanel("Canvas/Settings");
  EXPECT_FALSE(scene.Shown("Canvas/Settings"));
  // OpenPanel also accepts the object itself, with no path lookup.
  manager().OpenPanel(scene.Find("Canvas/Settings"));
  EXPECT_TRUE(scene.Shown("Canvas/Settings"));
}

TEST_F(ButtonManagerTest, APanelPathThatNamesNothingLogsOneLine) {
  scene.Open();
  LogCapture log;
  manager().Operations().Find("OpenPanel")->call(manager(), {std::string("Canvas/Nowhere")});
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("ButtonManager: no panel at \"Canvas/Nowhere\"")));
}

}  // namespace
}  // namespace spindrop
