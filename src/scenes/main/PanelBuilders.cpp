/*
 * Fills the panels that show over a game: losing, pausing, the boss reward, the notices and the
 * demo windows. Buttons are bound by name to operations, mostly of GameControl, and the panels and
 * changing labels are stored in its fields so that it can reach them. The in-game notice is the
 * exception: its parts go to its own InGameNotificationManager. The controller's demo flags must
 * be set before BuildDemoWindows runs, since it reads them. BuildPausePanel also needs the
 * spawner, the ButtonManager and the sound built earlier, and returns its dialogs and their
 * buttons for the keyboard to use.
 */
#include "scenes/main/PanelBuilders.h"

#include "gameflow/ContinueWithKey.h"
#include "gameflow/GameControl.h"
#include "gameflow/LosePanel.h"
#include "gameflow/SecondChance.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "scenes/main/Layers.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "targets/EnemySpawner.h"
#include "ui/ButtonManager.h"
#include "ui/InGameNotificationManager.h"
#include "ui/PanelTransition.h"
#include "ui/SceneLink.h"
#include "ui/SoundManager.h"
#include "ui/SwitchMark.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// Called from BuildNotices. OK ends the finished game with GameLose and then loads the scene
// afresh, where the lose panel's END GAME follows the same GameLose with Restart.
void BuildComingSoon(Scene& scene, GameObject& panel, GameControl& control) {
  Title(scene, panel, "COMING SOON", kDialogTitleY);
  Label(scene, panel, "Text", "You have beaten every level.\nMore are on their way!", {0.0f, 60.0f},
        type_scale::kSmall, {820.0f, 160.0f});
  MarkDefault(MakeButton(scene, panel, "Ok", "OK", {0.0f, -200.0f}, kWideButton,
                         {{&control, "GameLose"}, {&control, "LoadGameScene"}}));
  control.comingSoonPanel_ = &panel;
}

}  // namespace

// Wide enough for "CONTINUE (1 KEY)" at the caption's full size.
constexpr Vec2 kLoseButton{700.0f, 140.0f};
// Wide enough for "COLLECT" at the caption's full size.
constexpr Vec2 kRewardButton{390.0f, 140.0f};

// Offers two ways to go on, by advertisement or by key, and one way to end. Both continue buttons
// call the controller first and then the SecondChance component, so a new way to continue needs
// both bindings too.
void BuildLosePanel(Scene& scene, GameObject& panel, GameControl& control) {
  panel.AddComponent<LosePanel>();
  panel.AddComponent<PanelTransition>();
  Title(scene, panel, "GAME OVER");
  Caption(scene, panel, "ResultCaption", "SCORE", {0.0f, 390.0f});
  control._resultValue =
      &Label(scene, panel, "Result", "0", {0.0f, 285.0f}, type_scale::kDisplay, {600.0f, 170.0f});
  GameObject& record = Group(scene, panel, "NewRecord", {0.0f, 160.0f});
  Label(scene, record, "Text", "NEW BEST LEVEL!", {}, type_scale::kSmall).color = kSelectedMark;
  // Starts hidden; the controller gets the group, not the text, so one switch shows or hides the
  // whole line.
  record.SetActive(false);
  control._newRecordObject = &record;

  GameObject& secondChance = Group(scene, panel, "SecondChance", {0.0f, 70.0f});
  Caption(scene, secondChance, "Caption", "SECOND CHANCE", {});
  // Sits on the caption's group, and must exist before the two continue buttons are made, as they
  // bind to it.
  SecondChance& chance = secondChance.AddComponent<SecondChance>();
  control._secondChanceObject = &secondChance;
  Button& watch =
      MakeButton(scene, panel, "Continue", "CONTINUE (AD)", {0.0f, -40.0f}, kLoseButton,
                 {{&control, "WatchContinueRewardVideo"}, {&chance, "SecondChanceActivated"}});
  // The advertisement button starts hidden and is handed over as an object for the controller to
  // switch. The key button below starts visible and carries its own ContinueWithKey instead.
  watch.gameObject().SetActive(false);
  control._continueRewardButton = &watch.gameObject();
  Button& withKey =
      MakeButton(scene, panel, "ContinueKey", "CONTINUE (1 KEY)", {0.0f, -200.0f}, kLoseButton,
                 {{&control, "UseKeys"}, {&chance, "SecondChanceActivated"}});
  // The count is a child of the panel, not of the button, so hiding the button alone would leave
  // it in sight.
  withKey.gameObject().AddComponent<ContinueWithKey>().keyCount =
      &Caption(scene, panel, "KeyCount", "", {0.0f, -295.0f});
  // Return ends the game: a continue spends a key or watches an advertisement,
  // which only a deliberate press should do.
  MarkDefault(MakeButton(scene, panel, "End", "END GAME", {0.0f, -410.0f}, kLoseButton,
                         {{&control, "GameLose"}, {&control, "Restart"}}));
  control._losePanel = &panel;
}

// A question over the pause panel's content that says what is given up:
// its confirm button does it, STAY (and Escape) goes back to the panel.
struct Question {
  // Names the dialog's object and ends the path by which it is opened and closed, so it must be
  // unique within the panel.
  const char* name;
  const char* title;
  const char* confirm;
};

// Leaving a game, for the menu or out of the program, gives up the same.
constexpr const char* kGivenUp =
    "This game's score and the stars collected in it are given up.\nYour best and your "
    "balance stay.";

// Builds the dialog hidden and returns it with its STAY button, so that a caller can list the pair
// for Escape. The text is the same for each question; the title, the confirm caption and the
// action come from the caller.
EscapeDialog BuildQuestion(Scene& scene, GameObject& panel, ButtonManager& buttons,
                           const Question& question, const Bound& confirm) {
  // For the question Leave on PausePanel this gives "Canvas/PausePanel/Leave". It holds only while
  // the panel lies directly under an object named Canvas.
  const std::string path = "Canvas/" + panel.name() + "/" + question.name;
  Image& card = Picture(scene, panel, question.name, "panel", kPanelFrameCentre, kPanelFrameSize);
  // The card takes the taps that land on it, so the pause panel's buttons underneath cannot be
  // pressed through it.
  card.raycastTarget = true;
  GameObject& dialog = card.gameObject();
  Title(scene, dialog, question.title, 420.0f, type_scale::kHeading);
  Label(scene, dialog, "Text", kGivenUp, {0.0f, 180.0f}, type_scale::kSmall, {840.0f, 300.0f});
  // Bound to the caller's action alone: confirming does not close the dialog, which suits actions
  // that leave the scene.
  MakeButton(scene, dialog, "Confirm", question.confirm, {0.0f, -150.0f}, kWideButton, {confirm});
  Button& stay = MakeButton(scene, dialog, "Stay", "STAY", {0.0f, -320.0f}, kWideButton,
                            {{&buttons, "ClosePanel", {path}}});
  // Return picks STAY, so a stray key press does not give the game up.
  MarkDefault(stay);
  dialog.SetActive(false);
  return {&dialog, &stay};
}

// What a player needs and nothing else; the demonstration's tools come only
// with a demonstration game.
PausePanel BuildPausePanel(Scene& scene, GameObject& panel, GameControl& control,
                           EnemySpawner& spawner, ButtonManager& buttons, SoundManager& sound,
                           bool withDemoTools) {
  panel.AddComponent<PanelTransition>();
  Title(scene, panel, "PAUSED");
  // Resuming picks the paused music up where it stopped, the boss's included.
  Button& resume = MakeButton(scene, panel, "Resume", "RESUME", {0.0f, 340.0f}, kWideButton,
                              {{&control, "UnPauseGame"}, {&sound, "MusicResume"}});
  MarkDefault(resume);
  MakeButton(scene, panel, "Restart", "RESTART", {0.0f, 180.0f}, kWideButton,
             {{&control, "Restart"}});
  // The dialog is built further down, so the button keeps just its path. This text must match the
  // one BuildQuestion puts together from the name "Leave".
  const std::string leavePath = "Canvas/" + panel.name() + "/Leave";
  MakeButton(scene, panel, "Menu", "MENU", {0.0f, 20.0f}, kWideButton,
             {{&buttons, "OpenPanel", {leavePath}}});
  // The settings' own switches, whose marks follow the sound wherever it is switched.
  const struct {
    const char* name;
    const char* caption;
    // An operation of ButtonManager, called by name when the switch is pressed; the sound field
    // below tells the mark which setting to follow.
    const char* operation;
    float x;
    SwitchMark::Sound sound;
  } switches[] = {{"Music", "\u266A MUSIC", "MusicSwitch", -200.0f, SwitchMark::Sound::Music},
                  {"Sound", "SOUND", "SoundSwitch", 200.0f, SwitchMark::Sound::Effects}};
  for (const auto& entry : switches) {
    GameObject& mark = SoundSwitch(scene, panel, buttons, entry.name, entry.caption,
                                   entry.operation, {entry.x, -160.0f});
    // The follower goes on the mark's parent, so hiding the mark leaves the follower's own object
    // active.
    SwitchMark& follow = mark.parent()->AddComponent<SwitchMark>();
    follow.sound = entry.sound;
    follow.mark = &mark;
  }
  control._pausePanel = &panel;
  // The two dialogs stay empty here and are filled in at the end, once they are built.
  PausePanel built{&resume, {}, {}};
  // The scene passes its demo option alone here, while BuildDemoWindows accepts any of the three
  // demo flags.
  if (withDemoTools) {
    Caption(scene, panel, "ToolsCaption", "TOOLS", {0.0f, -275.0f});
    const struct {
      const char* name;
      const char* caption;
      Vec2 at;
      // Carries target, operation and arguments together, so one loop can make buttons that act on
      // the controller and on the spawner.
      Bound bound;
    } tools[] = {{"ClearField", "CLEAR FIELD", {-290.0f, -350.0f}, {&control, "GetStart", {false}}},
                 {"MiniBoss", "MINI-BOSS", {0.0f, -350.0f}, {&spawner, "MiniBossEnemySpawn"}},
                 {"HideUI", "HIDE UI", {290.0f, -350.0f}, {&control, "HideUI"}},
                 {"MusicOff", "MUSIC OFF", {-145.0f, -460.0f}, {&control, "MusicPause"}},
                 {"MusicOn", "MUSIC ON", {145.0f, -460.0f}, {&control, "PlayGamePlayMusic"}}};
    for (const auto& tool : tools)
      MakeButton(scene, panel, tool.name, tool.caption, tool.at, kToolButton, {tool.bound});
  }
  // Both questions are built after the buttons and tools, because later children draw over earlier
  // ones and the card has to cover them.
  built.leave = BuildQuestion(scene, panel, buttons, {"Leave", "LEAVE THE GAME?", "LEAVE"},
                              {&control, "LoadGameScene"});
  // Closing the window during a game asks this one.
  SceneLink& exit = panel.AddComponent<SceneLink>();
  // No button on the panel opens this question; it is reached through the returned struct.
  built.quit =
      BuildQuestion(scene, panel, buttons, {"Quit", "QUIT THE GAME?", "QUIT"}, {&exit, "Quit"});
  return built;
}

// Shows the stars collected beside the doubled amount, with a button under each: COLLECT takes the
// first, and x2 asks for the second through an advertisement.
void BuildAfterBossWindow(Scene& scene, GameObject& panel, GameControl& control) {
  panel.AddComponent<PanelTransition>();
  Title(scene, panel, "BOSS DEFEATED!", 320.0f);
  // Its words depend on the stars of the game; the controller writes them on opening.
  control.afterBossHint_ = &Caption(scene, panel, "Hint", "", {0.0f, 220.0f}, {820.0f, 56.0f});
  struct Column {
    const char* name;
    const char* caption;
    float x;
    // The address of the controller's own field, so the loop can store the label it has just made
    // there.
    Ref<Text>* label;
  };
  const Column columns[] = {
      {"Stars", "STARS", -200.0f, &control.starCollectScoreText_},
      {"DoubleStars", "DOUBLED", 200.0f, &control.doubleStarCollectScoreText_}};
  for (const Column& column : columns) {
    // A std::string, so that suffixes can be added: "Stars" yields StarsCaption, StarsIcon and the
    // value Stars itself.
    const std::string name = column.name;
    Caption(scene, panel, name + "Caption", column.caption, {column.x, 130.0f}, {340.0f, 56.0f});
    // Room for four digits at the full size.
    constexpr IconCountStyle kCount{"star", 80.0f, type_scale::kTitle, 270.0f};
    // Starts 110 left of the column's centre, at -310 and 90, to leave room for the number beside
    // the star.
    Text& value = IconCount(scene, panel, name + "Icon", name, {column.x - 110.0f, 40.0f}, kCount);
    value.bold = true;
    *column.label = &value;
  }
  // The default is the plain reward, so Return never starts an advertisement. The two buttons, 390
  // wide and 420 apart, leave 30 between them.
  MarkDefault(MakeButton(scene, panel, "Collect", "COLLECT", {-210.0f, -250.0f}, kRewardButton,
                         {{&control, "CollectReward"}}));
  control.doubleRewardButton_ = &MakeButton(scene, panel, "Double", "x2 (AD)", {210.0f, -250.0f},
                                            kRewardButton, {{&control, "DoubleReward"}});
  control.afterBossScoreWindow_ = &panel;
}

void BuildNotices(Scene& scene, const Layers& layers, GameControl& control) {
  BuildComingSoon(scene, *layers.comingSoon, control);

  // The entrance scales the banner up to twice its size: it still fits then.
  Label(scene, *layers.bossText, "Text", "BOSS FIGHT!", {}, type_scale::kBody, {520.0f, 90.0f})
      .bold = true;
  // Switched off here, whereas the no-connection banner was already switched off when the layers
  // were made.
  layers.bossText->SetActive(false);
  control.bossTextObject_ = layers.bossText;

  // A banner that takes no taps: the menu, the pause button and Escape still
  // work while play waits for the network.
  GameObject& offline = *layers.noInternet;
  Picture(scene, offline, "Frame", "panel", {}, kNoConnectionFrame);
  Title(scene, offline, "NO CONNECTION", 28.0f, type_scale::kSmall);
  Caption(scene, offline, "Hint", "Play waits for the network: check your Wi-Fi or mobile data",
          {0.0f, -36.0f}, {980.0f, 46.0f});
  control.noInternetImage_ = layers.noInternet;
}

// The notices are as wide as the field takes, so that the longest shows at
// its full size.
constexpr Vec2 kNoticeFrame{1000.0f, 170.0f};
constexpr Vec2 kNoticeLine{940.0f, 90.0f};
// Half lines stack exactly: the title at 30 spans 65 to -5 and the text at -40 spans -5 to -75,
// inside the frame's 85 either way.
constexpr Vec2 kNoticeHalfLine{940.0f, 70.0f};

// Four contents share one frame and one place, so only one of them should be active at a time.
// They are built with the reward active and the others off, and the manager holds all four.
void BuildInGameNotice(Scene& scene, GameObject& notice) {
  Picture(scene, notice, "Frame", "panel", {}, kNoticeFrame);
  GameObject& reward = Group(scene, notice, "Reward");
  Label(scene, reward, "Text", "NEW REWARD!", {}, type_scale::kBody, kNoticeLine).color =
      kSelectedMark;
  GameObject& weapon = Group(scene, notice, "Weapon");
  Label(scene, weapon, "Text", "NEW WEAPON UNLOCKED!", {}, type_scale::kBody, kNoticeLine).color =
      kSelectedMark;
  weapon.SetActive(false);
  GameObject& saveFailed = Group(scene, notice, "SaveFailed");
  Label(scene, saveFailed, "Text", "PROGRESS CANNOT BE SAVED", {}, type_scale::kBody, kNoticeLine);
  saveFailed.SetActive(false);
  GameObject& message = Group(scene, notice, "Message");
  Text& title =
      Label(scene, message, "Title", "", {0.0f, 30.0f}, type_scale::kSmall, kNoticeHalfLine);
  title.color = kSelectedMark;
  title.bold = true;
  Text& text =
      Label(scene, message, "Text", "", {0.0f, -40.0f}, type_scale::kCaption, kNoticeHalfLine);
  message.SetActive(false);

  auto& manager = notice.AddComponent<InGameNotificationManager>();
  // These two fields take heights, whatever their names say: the notice slides from 1100 down to
  // 650, which is 450 units in half a second.
  manager.startXPosition_ = kNoticeHiddenY;
  manager.targetXPosition_ = kNoticeShownY;
  manager.moveDuration_ = kNoticeSlideSeconds;
  manager.messageWaitDuration_ = kNoticeWaitSeconds;
  // The chime has a child object of its own beside the contents, so switching a message off does
  // not touch it.
  AudioSource& chime = Group(scene, notice, "Chime").AddComponent<AudioSource>();
  chime.clip = "purchase_ok";
  manager.sound_ = &chime;
  manager.newRewardMessage_ = &reward;
  manager.newWeaponMessage_ = &weapon;
  manager.saveFailedMessage_ = &saveFailed;
  manager.message_ = &message;
  manager.messageTitle_ = &title;
  manager.messageText_ = &text;
}

// Both windows get their contents in every run, but the controller learns of them in demo runs
// only.
void BuildDemoWindows(Scene& scene, const Layers& layers, GameControl& control) {
  Title(scene, *layers.demoLose, "NICE TRY!", kDialogTitleY);
  Label(scene, *layers.demoLose, "Text", "The full game is waiting for you", {0.0f, 0.0f},
        type_scale::kSmall, {820.0f, 70.0f});
  Title(scene, *layers.playNow, "PLAY THE FULL GAME", kDialogTitleY, type_scale::kHeading);
  MakeButton(scene, *layers.playNow, "Install", "INSTALL", {0.0f, 30.0f}, kWideButton,
             {{&control, "GetAndroidStoreURL"}});
  MarkDefault(MakeButton(scene, *layers.playNow, "Again", "PLAY AGAIN", {0.0f, -170.0f},
                         kWideButton, {{&control, "Restart"}}));
  // Any one of the three flags is enough. Otherwise the two fields below are left as they were, so
  // code that uses them must allow for windows that were not handed over.
  if (!control.isDemo_ && !control.isOnlyDemoBoss_ && !control.isPresentationDemoMode_) return;
  control._demoLosePanel = layers.demoLose;
  control.playNowWindow_ = layers.playNow;
}

}  // namespace spindrop::main_scene
