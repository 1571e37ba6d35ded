// The main scene: menu and play field in one tree. Paths that scripts use:
//   Canvas/Menu/Play                     start a game (GetStart true); Return presses it
//   Canvas/Menu/Best, BestLevel, CheckPoint, Stars, Keys, Version   the menu's records
//   Canvas/Menu/MiniGame                 the mini shooter (SceneLink.Open 2)
//   Canvas/Menu/Settings, Rate           the settings window, the store page
//   Canvas/Menu/Shop, Tasks              the shop page, the tasks window;
//                                        Tasks/Notification shows while a reward waits
//   Canvas/Menu/Daily                    opens the calendar
//   Canvas/Menu/Calendar                 sliding Window (opens as the scene starts) with the
//     days Day1 ... Day7 (their Claimed marks), Status, Claim, Close
//   Canvas/Settings                      sliding Window with the ButtonManager:
//     Music, Sound (their marks Music/Off, Sound/Off), Weapons (opens the shop),
//     VK, FB, Instagram, YouTube, ClearProgress, GrandClearProgress (each opens
//     its question: ConfirmReset, ConfirmResetAll, with Confirm and Cancel), Close
//   Canvas/Shop                          sliding Window with the Shop: Stars, Close,
//     List/Content/Weapon 0 ... (a WeaponButton each, named as its record;
//     Price/Value, Lock/Value under it)
//   Canvas/Tasks                         sliding Window with the TaskAchievmentManager:
//     TasksTab, AchievementsTab, Close, TaskList/Content/Goal 1 ... Goal 10 and
//     AchievementList/Content/Goal 1 ... (a TaskAchievment each: Progress,
//     Reward, Done)
//   Canvas/GamePlay/TapArea              the throw control (WeaponManager.AttackButton)
//   Canvas/GamePlay/Pause                PauseGame
//   Canvas/GamePlay/Score, Level, LevelBadge, Stars, TotalStars, Keys
//   Canvas/LosePanel/Continue            WatchContinueRewardVideo (the continue control)
//   Canvas/LosePanel/ContinueKey         UseKeys
//   Canvas/LosePanel/End                 GameLose, then Restart
//   Canvas/LosePanel/Result, NewRecord, SecondChance (its caption; SecondChance)
//   Canvas/PausePanel/Resume, Restart, Menu (opens Leave: Confirm, Stay), Music, Sound
//                                        (and with --demo: ClearField, MusicOff, MusicOn,
//                                        HideUI, MiniBoss)
//   Canvas/AfterBossWindow/Collect, Double, Stars, DoubleStars
//   Canvas/ComingSoon/Ok, Canvas/BossText, Canvas/NoInternet
//   Canvas/DemoLosePanel, Canvas/PlayNowWindow/Install, Again   (demo runs only)
//   Canvas/Notice/Reward, Weapon, Message    the in-game notice's contents
//   Canvas/AdCard/Card                   the house advertisement: Countdown, Progress, Close
//   Canvas/Field                         the shake targets (FieldShake on it): spawner, attack line, bottom
//                                        line, sweep zone, launcher, weapon destroy zone
//   Keyboard                             keyboard focus and shortcuts
//   SoundManager/Music, Weapon, Game, Enemy   the four channels
//   AdsManager, DailyRewards, NotificationManager, Analytics   the services' components
#include "scenes/main/MainScene.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/MainMenuController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameSound.h"
#include "scenes/main/CalendarBuilder.h"
#include "scenes/main/FieldBuilder.h"
#include "scenes/main/HouseAdBuilder.h"
#include "scenes/main/KeyboardBuilder.h"
#include "scenes/main/Layers.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/MenuBuilder.h"
#include "scenes/main/PanelBuilders.h"
#include "scenes/main/ServicesBuilder.h"
#include "scenes/main/SettingsBuilder.h"
#include "scenes/main/ShopBuilder.h"
#include "scenes/main/TasksBuilder.h"
#include "ui/FieldShake.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"

namespace spindrop {

namespace {

using namespace main_scene;

GameControl& MakeController(GameObject& object, const Layers& layers, const SceneOptions& options) {
  GameControl& control = object.AddComponent<GameControl>();
  control.isDemo_ = options.demo;
  control.isOnlyDemoBoss_ = options.demoBossOnly;
  control.isPresentationDemoMode_ = options.demoPresentation;
  control.failedClip_ = "lose_2";
  control.playNowClip_ = "music_menu";
  control.game_Data = &GameData::Shared();
  control.shakeTarget_ = layers.field;
  layers.field->AddComponent<FieldShake>();
  control.canvas_ = layers.canvas->GetComponent<Canvas>();
  control.levelTarget_ = kLevelTarget;
  control.finishTarget_ = kFinishTarget;
  control._mainMenuElements = layers.menu;
  control._gamePlayElements = layers.gamePlay;
  return control;
}

}  // namespace

// The table of contents of the scene: each part is built in its own file, in
// the draw order of the layers.
void BuildMainScene(Scene& scene, const SceneOptions& options) {
  const Layers layers = MakeLayers(scene);
  GameControl& control = MakeController(*layers.controller, layers, options);
  SoundManager& sound = BuildGameSound(scene);
  // FieldBuilder: what is played on, and the play bars over it.
  BuildBackground(scene, *layers.background);
  const Field field = BuildField(scene, *layers.field, control);
  BuildGamePlay(scene, *layers.gamePlay, control, *field.launcher);
  // SettingsBuilder and MenuBuilder: what shows before a game.
  const Settings settings = BuildSettings(scene, *layers.settings, control, sound);
  Button& daily = BuildMenu(scene, *layers.menu, control, *settings.window, sound);
  // ShopBuilder and TasksBuilder: the pages the menu opens.
  MainMenuController& menuRecords = *layers.menu->GetComponent<MainMenuController>();
  const ShopPageParts shop = BuildShopPage(scene, *layers.shop, control, sound, menuRecords);
  const TasksWindowParts tasks =
      BuildTasksWindow(scene, *layers.tasks, sound, *settings.buttons, menuRecords);
  BuildShopAndTasksEntries(scene, *layers.menu, sound, shop, tasks);
  BuildQuitEntry(scene, *layers.menu, sound);
  LinkSettingsToShop(settings, *shop.window, sound);
  // PanelBuilders: what shows over a game.
  BuildLosePanel(scene, *layers.losePanel, control);
  const PausePanel pause = BuildPausePanel(scene, *layers.pausePanel, control, *field.spawner,
                                           *settings.buttons, sound, options.demo);
  BuildAfterBossWindow(scene, *layers.afterBoss, control);
  BuildNotices(scene, layers, control);
  BuildInGameNotice(scene, *layers.notice);
  BuildDemoWindows(scene, layers, control);
  // ServicesBuilder, CalendarBuilder, HouseAdBuilder: advertising, analytics,
  // the reminder and the daily-rewards calendar.
  BuildAdvertising(scene, control, options.ads);
  BuildAnalytics(scene);
  NotificationManager& reminder = BuildReminder(scene, *layers.notice);
  const Calendar calendar = BuildCalendar(scene, *layers.menu, reminder, sound);
  daily.Bind(*calendar.window, "OpenWindow");
  const HouseAd houseAd = BuildHouseAd(scene, *layers.canvas);
  // KeyboardBuilder: focus and shortcuts over all of it.
  KeyboardShortcuts& shortcuts =
      BuildKeyboard(scene, layers, control, settings, shop, tasks, pause);
  // The calendar lies under the settings window, which can slide over it.
  shortcuts.panels.insert(shortcuts.panels.begin(), {calendar.panel, calendar.close});
  // The advertisement card lies over everything: Escape skips or closes it.
  shortcuts.panels.push_back({houseAd.card, houseAd.close});
  // The menu plays its music as it shows; a demo goes straight to play.
  if (!options.demo) sound.Invoke("PlayMainMenuMusic", 0.0f);
}

}  // namespace spindrop
