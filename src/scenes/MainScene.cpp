// The main scene: menu and play field in one tree. Paths that scripts use:
//   Canvas/Menu/Play                     start a game (GetStart true); Return presses it
//   Canvas/Menu/Best, BestLevel, CheckPoint, Stars, Keys, Version   the menu's records
//   Canvas/Menu/MiniGame                 the mini shooter (SceneLink.Open 2)
//   Canvas/Menu/Settings, Rate           the settings window, the store page
//   Canvas/Settings                      sliding Window with the ButtonManager:
//     Music, Sound (their marks Music/Off, Sound/Off), Weapons/Weapon 0 ... Weapon 5,
//     VK, FB, Instagram, YouTube, ClearProgress, GrandClearProgress, Close
//   Canvas/GamePlay/TapArea              the throw control (WeaponManager.AttackButton)
//   Canvas/GamePlay/Pause                PauseGame
//   Canvas/GamePlay/Score, Level, LevelBadge, Stars, TotalStars, Keys
//   Canvas/LosePanel/Continue            WatchContinueRewardVideo (the continue control)
//   Canvas/LosePanel/ContinueKey         UseKeys
//   Canvas/LosePanel/End                 GameLose, then Restart
//   Canvas/LosePanel/Result, NewRecord, SecondChance (its caption; SecondChance)
//   Canvas/PausePanel/Resume, Restart, Menu, ClearField, MusicOff, MusicOn, HideUI, MiniBoss
//   Canvas/AfterBossWindow/Collect, Double, Stars, DoubleStars
//   Canvas/ComingSoon/Ok, Canvas/BossText, Canvas/NoInternet
//   Canvas/DemoLosePanel, Canvas/PlayNowWindow/Install, Again   (demo runs only)
//   Canvas/Notice/Reward, Weapon         the in-game notice's two contents
//   Canvas/Field                         the shake target: spawner, attack line, bottom
//                                        line, sweep zone, launcher, weapon destroy zone
//   Keyboard                             keyboard focus and shortcuts
//   SoundManager/Music, Weapon, Game, Enemy   the four channels
#include "scenes/MainScene.h"

#include <string>
#include <vector>

#include "gameflow/AllUI.h"
#include "gameflow/AvailableControl.h"
#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/LosePanel.h"
#include "gameflow/MainMenuController.h"
#include "gameflow/SecondChance.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/GameSound.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TargetTemplates.h"
#include "scenes/WeaponTemplate.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemyDestroyer.h"
#include "targets/EnemySpawner.h"
#include "ui/ButtonManager.h"
#include "ui/CurrentLevelImageRotate.h"
#include "ui/InGameNotificationManager.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/SceneLink.h"
#include "ui/SoundManager.h"
#include "ui/Window.h"
#include "weapons/WeaponDestoyed.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

using namespace main_scene;
using namespace widgets;

// The tint behind the settings, lose, pause, reward and dialog panels; NoInternet passes a darker
// one of its own.
constexpr Color kBackdrop{0.05f, 0.04f, 0.12f, 0.72f};
constexpr Color kCaptionColor{0.85f, 0.88f, 1.0f, 0.75f};
constexpr Color kOffMark{0.95f, 0.2f, 0.25f, 0.9f};
constexpr Color kSelectedMark{1.0f, 0.82f, 0.2f, 1.0f};
constexpr Vec2 kWideButton{560.0f, 140.0f};
constexpr Vec2 kSmallButton{320.0f, 100.0f};
constexpr Vec2 kSettingsFrame{960.0f, 1560.0f};
// Panel titles sit just inside the top of the standard frame.
constexpr float kPanelTitleY = 515.0f;
// Short messages take a smaller frame, centred.
constexpr Vec2 kDialogFrame{920.0f, 720.0f};
// The dialog frame reaches 360 above its centre. A title box 140 high at 230 ends at 300, which
// leaves 60 units to the frame's edge.
constexpr float kDialogTitleY = 230.0f;
constexpr Vec2 kRewardFrame{920.0f, 840.0f};
constexpr Vec2 kIcon{64.0f, 64.0f};
// Passed to SceneLink's Open by the mini game button, so it has to change together with that
// scene's place in the scene list.
constexpr int kMiniShooterBuildIndex = 2;

// The objects of the canvas, made empty first so that they draw (and take
// taps) in this order, back to front.
struct Layers {
  GameObject* canvas;
  GameObject* background;
  GameObject* field;
  GameObject* controller;
  GameObject* gamePlay;
  GameObject* menu;
  GameObject* settings;
  GameObject* losePanel;
  GameObject* pausePanel;
  GameObject* afterBoss;
  GameObject* comingSoon;
  GameObject* demoLose;
  GameObject* playNow;
  GameObject* bossText;
  GameObject* notice;
  GameObject* noInternet;
};

// A tall panel that stands right of the canvas and slides in over what it covers.
GameObject& SlidingPanel(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& panel = Panel(scene, parent, name, kBackdrop, kSettingsFrame, {});
  panel.transform().SetLocalPosition({kSettingsClosedX, 0.0f});
  // This panel is out of sight because of where it stands, not because it is inactive, so it has
  // to be active for the slide to show it.
  panel.SetActive(true);
  return panel;
}

// The stacking is settled here once. The Build functions fill these objects later in another
// order, settings before the menu for example, because some need what others return; that does not
// change which layer covers which. Moving a line in this function does.
Layers MakeLayers(Scene& scene) {
  Layers layers{};
  layers.canvas = &scene.CreateObject("Canvas");
  layers.canvas->AddComponent<Canvas>();
  layers.canvas->AddComponent<AllUI>();
  GameObject& canvas = *layers.canvas;
  layers.background = &Group(scene, canvas, "Background");
  layers.field = &Group(scene, canvas, "Field");
  layers.controller = &Group(scene, canvas, "GameControl");
  layers.gamePlay = &Group(scene, canvas, "GamePlay");
  // The scene opens on the menu, so the play screen, with its canvas-wide tap area, starts
  // switched off.
  layers.gamePlay->SetActive(false);
  layers.menu = &Group(scene, canvas, "Menu");
  layers.settings = &SlidingPanel(scene, canvas, "Settings");
  layers.losePanel = &Panel(scene, canvas, "LosePanel", kBackdrop);
  layers.pausePanel = &Panel(scene, canvas, "PausePanel", kBackdrop);
  layers.afterBoss = &Panel(scene, canvas, "AfterBossWindow", kBackdrop, kRewardFrame, {});
  layers.comingSoon = &Panel(scene, canvas, "ComingSoon", kBackdrop, kDialogFrame, {});
  layers.demoLose = &Panel(scene, canvas, "DemoLosePanel", kBackdrop, kDialogFrame, {});
  layers.playNow = &Panel(scene, canvas, "PlayNowWindow", kBackdrop, kDialogFrame, {});
  layers.bossText = &Group(scene, canvas, "BossText", {0.0f, 250.0f});
  // The same height that BuildInGameNotice gives the manager as its starting position, so the
  // first slide begins where the notice already stands.
  layers.notice = &Group(scene, canvas, "Notice", {0.0f, kNoticeHiddenY});
  layers.noInternet =
      &Panel(scene, canvas, "NoInternet", Color{0.0f, 0.0f, 0.0f, 0.85f}, kDialogFrame, {});
  return layers;
}

// A small, dimmed line that names what stands below it.
Text& Caption(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
              Vec2 position, Vec2 size = {400.0f, 56.0f}) {
  Text& caption = Label(scene, parent, name, text, position, 34.0f, size);
  caption.color = kCaptionColor;
  return caption;
}

// The default height suits the standard frame. Windows with another frame pass their own: 670 for
// the settings, 320 for the reward window and 230 for the dialogs. At 320 the box ends at 390,
// inside the reward frame's upper edge at 420.
Text& Title(Scene& scene, GameObject& parent, const std::string& text, float y = kPanelTitleY,
            float fontSize = 96.0f) {
  Text& title = Label(scene, parent, "Title", text, {0.0f, y}, fontSize, {860.0f, 140.0f});
  title.bold = true;
  return title;
}

// Several controls carry this mark at the same time, such as Play in the menu and Resume in the
// pause panel. The keyboard takes the top-most one it can reach, so one mark a window is enough
// and a window laid over another takes Return from it.
void MarkDefault(Button& button) { button.gameObject().AddComponent<DefaultButton>(); }

void BuildBackground(Scene& scene, GameObject& layer) {
  BackgroundManager& backgrounds = layer.AddComponent<BackgroundManager>();
  backgrounds.BG_1 = &Picture(scene, layer, "BG_1", "background", {}, Canvas::kReferenceSize);
  // BG_2 is made after BG_1 and so lies over it. It starts fully transparent, which lets the
  // ordinary background show until the manager brings in the other picture.
  backgrounds.BG_2 =
      &Picture(scene, layer, "BG_2", "background_boss", {}, Canvas::kReferenceSize, Color::Clear());
  backgrounds.simpleBGs_ = {"background"};
  backgrounds.bossBGs_ = {"background_boss"};
  backgrounds.backgroundSwitchTime_ = kBackgroundSwitchTime;
}

// A trigger area with a static body, so that it meets bodies that are not dynamic.
BoxCollider2D& Zone(GameObject& object, Vec2 size, unsigned short category, unsigned short mask) {
  object.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Static);
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetTrigger(true);
  box.SetSize(size);
  // The category is the zone's own bit and the mask names the bodies it meets. The bottom line and
  // the sweep ask for target bodies, the weapon zone for weapons, which keeps the two kinds apart.
  box.SetCategoryBits(category);
  box.SetMaskBits(mask);
  return box;
}

EnemySpawner& BuildSpawner(Scene& scene, GameObject& field) {
  EnemySpawner& spawner =
      Group(scene, field, "Spawner", {0.0f, kSpawnerY}).AddComponent<EnemySpawner>();
  // The band is symmetric about the spawner, which stands on the field's centre line.
  spawner.x_min = -kSpawnerHalfBand;
  spawner.x_max = kSpawnerHalfBand;
  spawner.spawnTime_ = kSpawnTime;
  // The templates are added in table order, so an index into the spawner's list is also the row of
  // kOrdinaryTargets it was built from. The same holds for the bosses below; the mini-boss has a
  // field of its own.
  for (const TargetKind& kind : kOrdinaryTargets)
    spawner.enemyPrefabs_.emplace_back(&BuildTargetTemplate(scene, kind));
  spawner.miniBossEnemyPrefab_ = &BuildTargetTemplate(scene, kMiniBoss);
  for (const TargetKind& kind : kBosses)
    spawner.bossEnemyPrefabs_.emplace_back(&BuildTargetTemplate(scene, kind));
  return spawner;
}

WeaponManager& BuildLauncher(Scene& scene, GameObject& field) {
  WeaponManager& launcher =
      Group(scene, field, "Launcher", {0.0f, kLauncherY}).AddComponent<WeaponManager>();
  launcher.weaponPrefabs = &BuildWeaponTemplate(scene);
  launcher.weaponDefaultSprite = "weapon_0";
  // The index in this list is the weapon's id. BuildWeaponRow uses the same numbering for its
  // pictures and for the id it passes to SelectWeapon, so both loops have to change together.
  for (int i = 0; i < kWeaponCount; ++i)
    launcher.weaponSprite.push_back("weapon_" + std::to_string(i));
  launcher.selectedWeaponSprite = launcher.weaponDefaultSprite;
  launcher.attackTime = kAttackTime;
  launcher.speed = kLauncherSpeed;
  launcher.respawnTime = kRespawnTime;
  launcher.weaponMoveTime_ = kWeaponMoveTime;
  return launcher;
}

// The two parts of the field that later steps bind buttons to: the tap area drives the launcher,
// and the pause panel's MINI-BOSS button the spawner. The scene's objects hold both components;
// these are plain pointers to them.
struct Field {
  EnemySpawner* spawner;
  WeaponManager* launcher;
};

Field BuildField(Scene& scene, GameObject& field, GameControl& control) {
  EnemySpawner& spawner = BuildSpawner(scene, field);

  Image& attackLine = Picture(scene, field, "AttackLine", "", {0.0f, kAttackLineY}, {1080.0f, 4.0f},
                              Color{1.0f, 1.0f, 1.0f, 0.18f});
  attackLine.gameObject().AddComponent<AvailableControl>();

  Image& bottom = Picture(scene, field, "BottomLine", "", {0.0f, kBottomLineY},
                          {1080.0f, kBottomLineHeight}, Color{0.9f, 0.2f, 0.25f, 0.35f});
  // The zone is wider than the line that is drawn: 1400 against 1080 leaves 160 units on each
  // side, so a target that has drifted past the side of the line still meets it.
  Zone(bottom.gameObject(), {1400.0f, kBottomLineHeight}, kTargetZoneBit, kTargetBodyBit);
  bottom.gameObject().AddComponent<EnemyDestroyer>().isDestoyer = false;

  GameObject& sweep = Group(scene, field, "SweepZone", {0.0f, kSweepZoneY});
  BoxCollider2D& sweepBox = Zone(sweep, kSweepZoneSize, kTargetZoneBit, kTargetBodyBit);
  // The same component sits on the bottom line and on this zone, and isDestoyer tells the two
  // apart: false there, true here.
  sweep.AddComponent<EnemyDestroyer>().isDestoyer = true;
  // The collider and its object both start switched off, so enabling the collider alone still
  // leaves the object inactive. The controller is handed the collider and can reach the object
  // through it.
  sweepBox.SetEnabled(false);
  sweep.SetActive(false);
  control.enemyScneCleanerTriggerCollider_ = &sweepBox;

  WeaponManager& launcher = BuildLauncher(scene, field);

  GameObject& weaponZone = Group(scene, field, "WeaponDestroyZone", {0.0f, kWeaponZoneY});
  Zone(weaponZone, kWeaponZoneSize, kWeaponZoneBit, kWeaponBit);
  weaponZone.AddComponent<WeaponDestoyed>();
  return {&spawner, &launcher};
}

// Top bar: level, score and pause; bottom bar, below the launcher: the stars of
// this game and the balances.
void BuildGamePlay(Scene& scene, GameObject& layer, GameControl& control, WeaponManager& launcher) {
  // A picture with no colour of its own that covers the whole canvas to catch throws. It is made
  // first in the layer, so the pause button lies over it and keeps its own taps. Being fully
  // transparent, it is also passed over by the keyboard focus.
  Image& tapArea = Picture(scene, layer, "TapArea", "", {}, Canvas::kReferenceSize, Color::Clear());
  tapArea.raycastTarget = true;
  tapArea.gameObject().AddComponent<Button>().Bind(launcher, "AttackButton");

  Image& badge = Picture(scene, layer, "LevelBadge", "mini_target", {-420.0f, 850.0f},
                         {150.0f, 150.0f}, Color{1.0f, 1.0f, 1.0f, 0.55f});
  badge.gameObject().AddComponent<CurrentLevelImageRotate>()._currentLevelRotateSpeed =
      kLevelBadgeTurnPerStep;
  // The number stands at the badge's position but is its sibling, not its child, so it stays
  // upright while the badge turns behind it.
  Text& level = Label(scene, layer, "Level", "0", {-420.0f, 850.0f}, 70.0f, {150.0f, 90.0f});
  level.bold = true;
  control._currentLevelValueText = &level;
  Caption(scene, layer, "LevelCaption", "LEVEL", {-420.0f, 748.0f}, {200.0f, 50.0f});

  Caption(scene, layer, "ScoreCaption", "SCORE", {0.0f, 918.0f}, {300.0f, 50.0f});
  Text& score = Label(scene, layer, "Score", "0", {0.0f, 830.0f}, 120.0f, {480.0f, 130.0f});
  score.bold = true;
  control._hitAmountsText = &score;

  MakeButton(scene, layer, "Pause", "II", {440.0f, 850.0f}, {130.0f, 130.0f},
             {{&control, "PauseGame"}});

  // The caption's box covers -845 to -795 and the value's box below it -920 to -850, so the two
  // rows clear each other by 5 units. The balance side uses the same two heights and has to move
  // along with this one.
  Caption(scene, layer, "GameStarsCaption", "THIS GAME", {-270.0f, -820.0f}, {300.0f, 50.0f});
  Picture(scene, layer, "StarIcon", "star", {-320.0f, -885.0f}, kIcon);
  control._starCountText =
      &Label(scene, layer, "Stars", "0", {-220.0f, -885.0f}, 54.0f, {140.0f, 70.0f});
  Caption(scene, layer, "BalanceCaption", "BALANCE", {250.0f, -820.0f}, {400.0f, 50.0f});
  Picture(scene, layer, "TotalStarIcon", "star", {110.0f, -885.0f}, kIcon);
  control._totalStarCountText =
      &Label(scene, layer, "TotalStars", "0", {210.0f, -885.0f}, 54.0f, {140.0f, 70.0f});
  Picture(scene, layer, "KeyIcon", "key", {330.0f, -885.0f}, kIcon);
  control._totalKeysCounterInGame =
      &Label(scene, layer, "Keys", "0", {430.0f, -885.0f}, 54.0f, {140.0f, 70.0f});
}

// The menu's labels show the stored records; they are refreshed as the menu
// shows, which is when the scene starts. The menu keeps clear of the field's
// attack line (y 380) and bottom line (y -440), which show through it.
void BuildMenuRecords(Scene& scene, GameObject& layer, GameControl& control) {
  MainMenuController& records = layer.AddComponent<MainMenuController>();
  records.game_Data = &GameData::Shared();

  constexpr Vec2 kCaption{320.0f, 56.0f};
  constexpr Vec2 kValue{320.0f, 100.0f};
  Caption(scene, layer, "BestCaption", "BEST SCORE", {-330.0f, 540.0f}, kCaption);
  // The records have two owners. Best score, check point and keys go to the GameControl, while
  // best level, stars and version go to the MainMenuController, so a new record has to be wired to
  // whichever of them fills it.
  control.bestScoreValueText_ = &Label(scene, layer, "Best", "0", {-330.0f, 465.0f}, 80.0f, kValue);
  Caption(scene, layer, "BestLevelCaption", "BEST LEVEL", {0.0f, 540.0f}, kCaption);
  records._bestLevelText = &Label(scene, layer, "BestLevel", "0", {0.0f, 465.0f}, 80.0f, kValue);
  Caption(scene, layer, "CheckPointCaption", "CHECK POINT", {330.0f, 540.0f}, kCaption);
  control.currentScoreValueText =
      &Label(scene, layer, "CheckPoint", "0", {330.0f, 465.0f}, 80.0f, kValue);

  // The values above reach down to 415 and the labels of this row up to 325, so the attack line at
  // 380 runs through the gap between them.
  Picture(scene, layer, "StarIcon", "star", {-230.0f, 280.0f}, {80.0f, 80.0f});
  records._collectCoinsText =
      &Label(scene, layer, "Stars", "0", {-110.0f, 280.0f}, 64.0f, {180.0f, 90.0f});
  Picture(scene, layer, "KeyIcon", "key", {110.0f, 280.0f}, {80.0f, 80.0f});
  control._totalKeyCounterText =
      &Label(scene, layer, "Keys", "0", {230.0f, 280.0f}, 64.0f, {180.0f, 90.0f});

  records._gameVersionText =
      &Caption(scene, layer, "Version", "", {0.0f, -905.0f}, {800.0f, 50.0f});
  // The refresh is queued by name with no delay instead of being called here, because the rest of
  // the scene is still being built at this point.
  records.Invoke("RefreshMainMenu", 0.0f);
}

void BuildMenu(Scene& scene, GameObject& layer, GameControl& control, Window& settings,
               SoundManager& sound) {
  Label(scene, layer, "Title", "SPINDROP", {0.0f, 700.0f}, 150.0f, {1000.0f, 200.0f}).bold = true;
  BuildMenuRecords(scene, layer, control);

  // The argument matters: Play passes true to GetStart, while CLEAR FIELD in the pause panel calls
  // the same operation with false.
  MarkDefault(MakeButton(scene, layer, "Play", "PLAY", {0.0f, 100.0f}, {620.0f, 190.0f},
                         {{&control, "GetStart", {true}}}));
  Caption(scene, layer, "Hint", "Tap or Space throws  -  Esc pauses", {0.0f, -45.0f},
          {900.0f, 56.0f});

  // Three buttons 320 wide at a spacing of 345 leave gaps of 25 and span -505 to 505. With a
  // height of 120 around -240 they end at -300, well above the bottom line.
  constexpr Vec2 kRowButton{320.0f, 120.0f};
  Button& miniGame =
      MakeButton(scene, layer, "MiniGame", "MINI GAME", {-345.0f, -240.0f}, kRowButton, {});
  // The button is made without bindings because the SceneLink it calls sits on the button's own
  // object, which does not exist until MakeButton has returned.
  miniGame.Bind(miniGame.gameObject().AddComponent<SceneLink>(), "Open", {kMiniShooterBuildIndex});
  miniGame.Bind(sound, "PlayButtonSound");
  MakeButton(scene, layer, "Settings", "\u2699 SETTINGS", {0.0f, -240.0f}, kRowButton,
             {{&settings, "OpenWindow"}, {&sound, "PlayButtonSound"}});
  MakeButton(scene, layer, "Rate", "RATE US", {345.0f, -240.0f}, kRowButton,
             {{&control, "GetAndroidStoreURL"}});
}

// A switch with the mark that shows over it while its sound is off.
GameObject& Switch(Scene& scene, GameObject& panel, ButtonManager& buttons, const char* name,
                   const char* caption, const char* operation, float x) {
  // The two switches differ in their x alone: at -200 and 200 with a width of 340 they leave 60
  // units between them.
  Button& button = MakeButton(scene, panel, name, caption, {x, 520.0f}, {340.0f, 130.0f},
                              {{&buttons, operation}});
  GameObject& mark = Group(scene, button.gameObject(), "Off");
  Image& slash = Picture(scene, mark, "Slash", "", {}, {300.0f, 14.0f}, kOffMark);
  slash.transform().SetLocalRotation(-14.0f);
  // The group is returned rather than the slash inside it, so the ButtonManager can show or hide
  // the mark as a whole. Its state is not set here, and as a child of the button it follows the
  // panel's slide.
  return mark;
}

// One button a weapon, its picture on it; the gold bar under the chosen one
// moves with the choice. The bar first marks the stored choice.
void BuildWeaponRow(Scene& scene, GameObject& panel, ButtonManager& buttons, SoundManager& sound) {
  Caption(scene, panel, "WeaponsCaption", "WEAPON", {0.0f, 395.0f});
  GameObject& row = Group(scene, panel, "Weapons", {0.0f, 250.0f});
  const int selected = PlayerPrefs::GetInt(GameData::Shared().SelectedWeaponID());
  // The path repeats the names given to the panel, the row, the button and the mark, so renaming
  // any of them breaks the choice without a compile error. A path can also be bound before its
  // object exists, which is needed here: the first button already refers to the last one's mark.
  auto markPath = [](int id) {
    return "Canvas/Settings/Weapons/Weapon " + std::to_string(id) + "/Selected";
  };
  for (int id = 0; id < kWeaponCount; ++id) {
    // Centres the row on the group. With six weapons, id 0 stands at 140 * (0 - 2.5) = -350 and id
    // 5 at 350, and buttons 118 wide leave gaps of 22.
    const float x = 140.0f * (static_cast<float>(id) - (kWeaponCount - 1) * 0.5f);
    std::vector<Bound> bindings{{&buttons, "SelectWeapon", {id}}, {&sound, "PlayButtonSound"}};
    // Each button opens its own mark and closes the others, so no button has to know the previous
    // choice. With six weapons that makes eight bindings a button: the selection, the sound and
    // six marks.
    for (int other = 0; other < kWeaponCount; ++other)
      bindings.push_back({&buttons, other == id ? "OpenPanel" : "ClosePanel", {markPath(other)}});
    Button& button = MakeButton(scene, row, "Weapon " + std::to_string(id), "", {x, 0.0f},
                                {118.0f, 180.0f}, bindings);
    Picture(scene, button.gameObject(), "Picture", "weapon_" + std::to_string(id), {},
            {34.0f, 150.0f});
    // The button ends 90 below its centre and the bar covers -114 to -102, so it stands 12 units
    // clear of the button's lower edge.
    GameObject& mark = Picture(scene, button.gameObject(), "Selected", "", {0.0f, -108.0f},
                               {100.0f, 12.0f}, kSelectedMark)
                           .gameObject();
    // A stored id outside the range of the loop matches no button, and the row then shows no bar
    // until a weapon is chosen.
    mark.SetActive(id == selected);
  }
}

void BuildSocialRow(Scene& scene, GameObject& panel, ButtonManager& buttons) {
  Caption(scene, panel, "SocialCaption", "FOLLOW US", {0.0f, 60.0f});
  // One row of the table below. The operation is a name looked up on the ButtonManager, so a
  // rename there has to be repeated here.
  struct Link {
    const char* name;
    const char* caption;
    const char* operation;
    Vec2 position;
  };
  // Two columns with 60 units between them and two rows 120 apart, which leaves 20 units between
  // buttons 100 high.
  const Link links[] = {{"VK", "VK", "GetVK", {-200.0f, -20.0f}},
                        {"FB", "FACEBOOK", "GetFB", {200.0f, -20.0f}},
                        {"Instagram", "INSTAGRAM", "GetInstagram", {-200.0f, -140.0f}},
                        {"YouTube", "YOUTUBE", "GetYouTube", {200.0f, -140.0f}}};
  for (const Link& link : links)
    MakeButton(scene, panel, link.name, link.caption, link.position, {340.0f, 100.0f},
               {{&buttons, link.operation}});
}

// What the rest of the scene needs from the settings: the menu's button opens the window, and
// Escape uses the close button.
struct Settings {
  Window* window;
  Button* close;
};

// Settings: sound switches, the weapon choice, social links and the progress
// resets, away from the menu's own buttons so that no stray tap resets.
Settings BuildSettings(Scene& scene, GameObject& panel, GameControl& control, SoundManager& sound) {
  Window& window = panel.AddComponent<Window>();
  // The closed position is the one where SlidingPanel placed the panel, so the first opening
  // starts from where it already stands.
  window.startXPosition_ = kSettingsClosedX;
  window.targetXPosition_ = kSettingsOpenX;
  window.moveDuration_ = kSettingsSlideSeconds;
  ButtonManager& buttons = panel.AddComponent<ButtonManager>();
  buttons.game_Data = &GameData::Shared();

  Title(scene, panel, "SETTINGS", 670.0f);
  buttons.musicBlockImage =
      &Switch(scene, panel, buttons, "Music", "\u266A MUSIC", "MusicSwitch", -200.0f);
  buttons.soundBlockImage = &Switch(scene, panel, buttons, "Sound", "SOUND", "SoundSwitch", 200.0f);
  BuildWeaponRow(scene, panel, buttons, sound);
  BuildSocialRow(scene, panel, buttons);

  Caption(scene, panel, "ProgressCaption", "PROGRESS", {0.0f, -260.0f});
  MakeButton(scene, panel, "ClearProgress", "RESET", {-200.0f, -340.0f}, {340.0f, 100.0f},
             {{&control, "ClearProgress"}});
  MakeButton(scene, panel, "GrandClearProgress", "RESET ALL", {200.0f, -340.0f}, {340.0f, 100.0f},
             {{&control, "GrandClearProgress"}});
  // The reset buttons end at -390 and this one begins at -470, which leaves 80 units between
  // closing the window and wiping progress.
  Button& close = MakeButton(scene, panel, "Close", "CLOSE", {0.0f, -540.0f}, kWideButton,
                             {{&window, "CloseWindow"}, {&sound, "PlayButtonSound"}});
  return {&window, &close};
}

// The continues sit under a "second chance" heading, whose component the
// continue controls also call.
void BuildLosePanel(Scene& scene, GameObject& panel, GameControl& control) {
  panel.AddComponent<LosePanel>();
  Title(scene, panel, "GAME OVER");
  Caption(scene, panel, "ResultCaption", "SCORE", {0.0f, 390.0f});
  control._resultValue =
      &Label(scene, panel, "Result", "0", {0.0f, 285.0f}, 140.0f, {600.0f, 170.0f});
  // The record line is built hidden and handed to the controller, which has the pointer it needs
  // to show it after a game.
  GameObject& record = Group(scene, panel, "NewRecord", {0.0f, 160.0f});
  Label(scene, record, "Text", "NEW BEST LEVEL!", {}, 56.0f).color = kSelectedMark;
  record.SetActive(false);
  control._newRecordObject = &record;

  GameObject& secondChance = Group(scene, panel, "SecondChance", {0.0f, 70.0f});
  Caption(scene, secondChance, "Caption", "SECOND CHANCE", {});
  // Created before the two continue buttons because both bind to it. It sits on the heading's
  // group, while the buttons are children of the panel, so hiding the heading does not hide them.
  SecondChance& chance = secondChance.AddComponent<SecondChance>();
  control._secondChanceObject = &secondChance;
  Button& watch =
      MakeButton(scene, panel, "Continue", "CONTINUE (AD)", {0.0f, -40.0f}, kWideButton,
                 {{&control, "WatchContinueRewardVideo"}, {&chance, "SecondChanceActivated"}});
  // The ad continue starts hidden and its object is given to the controller to switch on. The key
  // continue below has no such handle and shows along with the panel.
  watch.gameObject().SetActive(false);
  control._continueRewardButton = &watch.gameObject();
  MakeButton(scene, panel, "ContinueKey", "CONTINUE (1 KEY)", {0.0f, -210.0f}, kWideButton,
             {{&control, "UseKeys"}, {&chance, "SecondChanceActivated"}});
  // Ending the game lists GameLose ahead of Restart, whereas RESTART in the pause panel binds
  // Restart alone. The coming-soon window's OK follows the same pattern, with LoadGameScene in
  // second place.
  MakeButton(scene, panel, "End", "END GAME", {0.0f, -380.0f}, kWideButton,
             {{&control, "GameLose"}, {&control, "Restart"}});
  control._losePanel = &panel;
}

Button& BuildPausePanel(Scene& scene, GameObject& panel, GameControl& control,
                        EnemySpawner& spawner) {
  Title(scene, panel, "PAUSED");
  // Resuming goes through GetDemoStart in every kind of run, despite the name. The button is also
  // returned, because BuildKeyboard ties Escape to it while the pause panel shows.
  Button& resume = MakeButton(scene, panel, "Resume", "RESUME", {0.0f, 340.0f}, kWideButton,
                              {{&control, "GetDemoStart"}});
  MarkDefault(resume);
  MakeButton(scene, panel, "Restart", "RESTART", {0.0f, 180.0f}, kWideButton,
             {{&control, "Restart"}});
  // The same operation that PLAY calls in the loading scene. It loads the main scene, which starts
  // with its menu showing, so there is no separate step back from play to menu.
  MakeButton(scene, panel, "Menu", "MENU", {0.0f, 20.0f}, kWideButton,
             {{&control, "LoadGameScene"}});
  Caption(scene, panel, "ToolsCaption", "TOOLS", {0.0f, -105.0f});
  // The tools stand in two columns at -200 and 200. At 320 wide they leave 80 units in the middle,
  // and rows 120 apart leave 20 between buttons 100 high.
  MakeButton(scene, panel, "ClearField", "CLEAR FIELD", {-200.0f, -190.0f}, kSmallButton,
             {{&control, "GetStart", {false}}});
  MakeButton(scene, panel, "MiniBoss", "MINI-BOSS", {200.0f, -190.0f}, kSmallButton,
             {{&spawner, "MiniBossEnemySpawn"}});
  MakeButton(scene, panel, "MusicOff", "MUSIC OFF", {-200.0f, -310.0f}, kSmallButton,
             {{&control, "MusicPause"}});
  MakeButton(scene, panel, "MusicOn", "MUSIC ON", {200.0f, -310.0f}, kSmallButton,
             {{&control, "PlayGamePlayMusic"}});
  MakeButton(scene, panel, "HideUI", "HIDE UI", {0.0f, -430.0f}, kSmallButton,
             {{&control, "HideUI"}});
  control._pausePanel = &panel;
  return resume;
}

void BuildAfterBossWindow(Scene& scene, GameObject& panel, GameControl& control) {
  Title(scene, panel, "BOSS DEFEATED!", 320.0f);
  Caption(scene, panel, "Hint", "Keep the stars of this game, or double them", {0.0f, 220.0f},
          {820.0f, 56.0f});
  struct Column {
    const char* name;
    const char* caption;
    float x;
    // Points at the controller's own field, so that one loop can fill a different field for each
    // column.
    Ref<Text>* label;
  };
  const Column columns[] = {
      {"Stars", "STARS", -200.0f, &control.starCollectScoreText_},
      {"DoubleStars", "DOUBLED", 200.0f, &control.doubleStarCollectScoreText_}};
  for (const Column& column : columns) {
    // The column's name is the base for three objects: "Stars" gives StarsCaption, StarsIcon and
    // the value itself, Stars. The icon stands 90 left of the column's centre and the value 40
    // right of it, so for -200 they are at -290 and -160.
    const std::string name = column.name;
    Caption(scene, panel, name + "Caption", column.caption, {column.x, 130.0f}, {340.0f, 56.0f});
    Picture(scene, panel, name + "Icon", "star", {column.x - 90.0f, 40.0f}, {80.0f, 80.0f});
    Text& value =
        Label(scene, panel, name, "0", {column.x + 40.0f, 40.0f}, 100.0f, {200.0f, 130.0f});
    value.bold = true;
    *column.label = &value;
  }
  // Collect carries the default mark rather than Double, so Return takes the plain reward and does
  // not start an ad.
  MarkDefault(MakeButton(scene, panel, "Collect", "COLLECT", {-200.0f, -250.0f}, {340.0f, 140.0f},
                         {{&control, "CollectReward"}}));
  MakeButton(scene, panel, "Double", "x2 (AD)", {200.0f, -250.0f}, {340.0f, 140.0f},
             {{&control, "DoubleReward"}});
  control.afterBossScoreWindow_ = &panel;
}

void BuildComingSoon(Scene& scene, GameObject& panel, GameControl& control) {
  Title(scene, panel, "COMING SOON", kDialogTitleY);
  Label(scene, panel, "Text", "You have beaten every level.\nMore are on their way!", {0.0f, 60.0f},
        48.0f, {820.0f, 160.0f});
  MarkDefault(MakeButton(scene, panel, "Ok", "OK", {0.0f, -200.0f}, kWideButton,
                         {{&control, "GameLose"}, {&control, "LoadGameScene"}}));
  control.comingSoonPanel_ = &panel;
}

void BuildNotices(Scene& scene, const Layers& layers, GameControl& control) {
  BuildComingSoon(scene, *layers.comingSoon, control);

  Label(scene, *layers.bossText, "Text", "BOSS FIGHT!", {}, 120.0f, {900.0f, 160.0f}).bold = true;
  // This one is a plain Group and not a Panel, so its hidden start is set here. It has no backdrop
  // either, and the field stays visible around the words.
  layers.bossText->SetActive(false);
  control.bossTextObject_ = layers.bossText;

  // This window has no button, so the player cannot dismiss it; the controller holds it and has to
  // take it down again. BuildKeyboard lists it without a close control for the same reason.
  Title(scene, *layers.noInternet, "NO CONNECTION", kDialogTitleY);
  Label(scene, *layers.noInternet, "Hint", "Play resumes once the network is back", {0.0f, 40.0f},
        48.0f, {820.0f, 70.0f});
  Caption(scene, *layers.noInternet, "Check", "Check your Wi-Fi or mobile data", {0.0f, -120.0f},
          {820.0f, 56.0f});
  control.noInternetImage_ = layers.noInternet;
}

// The notice slides down from above the canvas into the top bar; it takes no
// taps, so the pause button under it still works.
void BuildInGameNotice(Scene& scene, GameObject& notice) {
  Picture(scene, notice, "Frame", "panel", {}, {820.0f, 170.0f});
  // The three messages share one spot on the frame, so they are meant to show one at a time. The
  // reward starts switched on and the other two off, and the manager gets all three to choose
  // between.
  GameObject& reward = Group(scene, notice, "Reward");
  Label(scene, reward, "Text", "NEW REWARD!", {}, 64.0f, {760.0f, 90.0f}).color = kSelectedMark;
  GameObject& weapon = Group(scene, notice, "Weapon");
  Label(scene, weapon, "Text", "NEW WEAPON UNLOCKED!", {}, 64.0f, {760.0f, 90.0f}).color =
      kSelectedMark;
  weapon.SetActive(false);
  GameObject& saveFailed = Group(scene, notice, "SaveFailed");
  Label(scene, saveFailed, "Text", "PROGRESS CANNOT BE SAVED", {}, 60.0f, {760.0f, 90.0f});
  saveFailed.SetActive(false);

  auto& manager = notice.AddComponent<InGameNotificationManager>();
  // The fields say X, but the values given here are heights: the notice moves down and up, and
  // MakeLayers placed it at the hidden y.
  manager.startXPosition_ = kNoticeHiddenY;
  manager.targetXPosition_ = kNoticeShownY;
  manager.moveDuration_ = kNoticeSlideSeconds;
  manager.messageWaitDuration_ = kNoticeWaitSeconds;
  // The notice has an AudioSource of its own, so its chime does not take over one of the
  // SoundManager's channels while they are in use.
  AudioSource& chime = Group(scene, notice, "Chime").AddComponent<AudioSource>();
  chime.clip = "purchase_ok";
  manager.sound_ = &chime;
  manager.newRewardMessage_ = &reward;
  manager.newWeaponMessage_ = &weapon;
  manager.saveFailedMessage_ = &saveFailed;
}

// The demo's closing screens, wired only when the scene runs as a demo.
void BuildDemoWindows(Scene& scene, const Layers& layers, GameControl& control) {
  Title(scene, *layers.demoLose, "NICE TRY!", kDialogTitleY);
  Label(scene, *layers.demoLose, "Text", "The full game is waiting for you", {0.0f, 0.0f}, 48.0f,
        {820.0f, 70.0f});
  Title(scene, *layers.playNow, "PLAY THE FULL GAME", kDialogTitleY, 80.0f);
  MakeButton(scene, *layers.playNow, "Install", "INSTALL", {0.0f, 30.0f}, kWideButton,
             {{&control, "GetAndroidStoreURL"}});
  MarkDefault(MakeButton(scene, *layers.playNow, "Again", "PLAY AGAIN", {0.0f, -170.0f},
                         kWideButton, {{&control, "Restart"}}));
  // The windows are built in every run, but the controller learns of them only when one of the
  // three demo flags is set. MakeController has to have copied the flags from the options before
  // this test.
  if (!control.isDemo_ && !control.isOnlyDemoBoss_ && !control.isPresentationDemoMode_) return;
  control._demoLosePanel = layers.demoLose;
  control.playNowWindow_ = layers.playNow;
}

// Escape closes the top-most of these the way its close control does; those
// without one hold it while they show. Listed back to front.
void BuildKeyboard(Scene& scene, const Layers& layers, GameControl& control,
                   const Settings& settings, Button& resume) {
  // The shortcuts are added to the object that Keyboard made, so all keyboard handling sits
  // together. The panels listed below have to follow the stacking in MakeLayers. With NoInternet
  // over an open settings window, Escape then stays with NoInternet, whose control is null, and
  // does not close the settings underneath.
  GameObject& keyboard = Keyboard(scene, *layers.canvas).gameObject();
  KeyboardShortcuts& shortcuts = keyboard.AddComponent<KeyboardShortcuts>();
  shortcuts.gameControl = &control;
  // clang-format off
  shortcuts.panels = {{layers.settings, settings.close},
                      {layers.pausePanel, &resume},
                      {layers.comingSoon, nullptr},
                      {layers.demoLose, nullptr},
                      {layers.playNow, nullptr},
                      {layers.noInternet, nullptr}};
  // clang-format on
}

GameControl& MakeController(GameObject& object, const Layers& layers, const SceneOptions& options) {
  GameControl& control = object.AddComponent<GameControl>();
  control.isDemo_ = options.demo;
  control.isOnlyDemoBoss_ = options.demoBossOnly;
  control.isPresentationDemoMode_ = options.demoPresentation;
  control.failedClip_ = "lose_2";
  control.playNowClip_ = "music_menu";
  control.game_Data = &GameData::Shared();
  // The field alone is the shake target. The bars of the play screen and the windows are its
  // siblings, so they stay still and readable while it moves.
  control.shakeTarget_ = layers.field;
  control.canvas_ = layers.canvas->GetComponent<Canvas>();
  control.levelTarget_ = kLevelTarget;
  control.finishTarget_ = kFinishTarget;
  control._mainMenuElements = layers.menu;
  control._gamePlayElements = layers.gamePlay;
  return control;
}

}  // namespace

// The order follows what each step needs. The layers and the controller come first because nearly
// all the rest attaches to them. The field must precede the play screen and the pause panel, which
// bind to the launcher and the spawner. The sound and the settings must precede the menu, whose
// buttons call both, and the keyboard comes last because it takes the settings' close button and
// the resume button.
void BuildMainScene(Scene& scene, const SceneOptions& options) {
  const Layers layers = MakeLayers(scene);
  GameControl& control = MakeController(*layers.controller, layers, options);
  SoundManager& sound = BuildGameSound(scene);
  BuildBackground(scene, *layers.background);
  const Field field = BuildField(scene, *layers.field, control);
  BuildGamePlay(scene, *layers.gamePlay, control, *field.launcher);
  const Settings settings = BuildSettings(scene, *layers.settings, control, sound);
  BuildMenu(scene, *layers.menu, control, *settings.window, sound);
  BuildLosePanel(scene, *layers.losePanel, control);
  Button& resume = BuildPausePanel(scene, *layers.pausePanel, control, *field.spawner);
  BuildAfterBossWindow(scene, *layers.afterBoss, control);
  BuildNotices(scene, layers, control);
  BuildInGameNotice(scene, *layers.notice);
  BuildDemoWindows(scene, layers, control);
  BuildKeyboard(scene, layers, control, settings, resume);
  // The menu plays its music as it shows; a demo goes straight to play.
  if (!options.demo) sound.Invoke("PlayMainMenuMusic", 0.0f);
}

}  // namespace spindrop
