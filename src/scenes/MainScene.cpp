// The main scene: menu and play field in one tree. Paths that scripts use:
//   Canvas/Menu/Play                     start a game (GetStart true)
//   Canvas/Menu/Best, CheckPoint, Stars, Keys, ClearProgress, GrandClearProgress, Rate, Music
//   Canvas/GamePlay/TapArea              the throw control (WeaponManager.AttackButton)
//   Canvas/GamePlay/Pause                PauseGame
//   Canvas/GamePlay/Score, Level, Stars, Keys
//   Canvas/LosePanel/Continue            WatchContinueRewardVideo (the continue control)
//   Canvas/LosePanel/ContinueKey         UseKeys
//   Canvas/LosePanel/End                 GameLose, then Restart
//   Canvas/LosePanel/Result, NewRecord
//   Canvas/PausePanel/Resume, Restart, Menu, ClearField, MusicOff, MusicOn, HideUI, MiniBoss
//   Canvas/AfterBossWindow/Collect, Double, Stars, DoubleStars
//   Canvas/ComingSoon/Ok, Canvas/BossText, Canvas/NoInternet
//   Canvas/DemoLosePanel, Canvas/PlayNowWindow/Install, Again   (demo runs only)
//   Canvas/Field                         the shake target: spawner, attack line, bottom
//                                        line, sweep zone, launcher, weapon destroy zone
//   SoundManager/Music, Weapon, Game, Enemy   the four channels
#include "scenes/MainScene.h"

#include <string>

#include "gameflow/AllUI.h"
#include "gameflow/AvailableControl.h"
#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/LosePanel.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TargetTemplates.h"
#include "scenes/WeaponTemplate.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemyDestroyer.h"
#include "targets/EnemySpawner.h"
#include "ui/SoundManager.h"
#include "weapons/WeaponDestoyed.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

using namespace main_scene;
using namespace widgets;

constexpr Color kBackdrop{0.05f, 0.04f, 0.12f, 0.72f};
constexpr Vec2 kWideButton{560.0f, 140.0f};
constexpr Vec2 kSmallButton{300.0f, 100.0f};

// The objects of the canvas, made empty first so that they draw (and take
// taps) in this order, back to front.
struct Layers {
  GameObject* canvas;
  GameObject* background;
  GameObject* field;
  GameObject* controller;
  GameObject* gamePlay;
  GameObject* menu;
  GameObject* losePanel;
  GameObject* pausePanel;
  GameObject* afterBoss;
  GameObject* comingSoon;
  GameObject* demoLose;
  GameObject* playNow;
  GameObject* bossText;
  GameObject* noInternet;
};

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
  layers.gamePlay->SetActive(false);
  layers.menu = &Group(scene, canvas, "Menu");
  layers.losePanel = &Panel(scene, canvas, "LosePanel", kBackdrop);
  layers.pausePanel = &Panel(scene, canvas, "PausePanel", kBackdrop);
  layers.afterBoss = &Panel(scene, canvas, "AfterBossWindow", kBackdrop);
  layers.comingSoon = &Panel(scene, canvas, "ComingSoon", kBackdrop);
  layers.demoLose = &Panel(scene, canvas, "DemoLosePanel", kBackdrop);
  layers.playNow = &Panel(scene, canvas, "PlayNowWindow", kBackdrop);
  layers.bossText = &Group(scene, canvas, "BossText", {0.0f, 250.0f});
  layers.noInternet = &Panel(scene, canvas, "NoInternet", Color{0.0f, 0.0f, 0.0f, 0.85f});
  return layers;
}

AudioSource& Channel(Scene& scene, GameObject& parent, const std::string& name, bool loop) {
  AudioSource& source = scene.CreateObject(name, &parent.transform()).AddComponent<AudioSource>();
  source.loop = loop;
  return source;
}

SoundManager& BuildSound(Scene& scene) {
  GameObject& root = scene.CreateObject("SoundManager");
  SoundManager& sound = root.AddComponent<SoundManager>();
  sound.game_Data = &GameData::Shared();
  sound.musicSound = &Channel(scene, root, "Music", true);
  sound.weaponSound = &Channel(scene, root, "Weapon", false);
  sound.gameSound = &Channel(scene, root, "Game", false);
  sound.enemySound = &Channel(scene, root, "Enemy", false);
  sound.mainMenuMusicClip = "music_menu";
  sound.gamePlayMusicClip = "music_play";
  sound.bossMusicClip = "music_boss";
  sound.simpleButtonClip = "click";
  sound.pickupClip = "star";
  sound.bossPresentationClip = "boss_presentation";
  sound.slideSound = "slide";
  sound.purchaseAccept = "purchase_ok";
  sound.purchaseDenied = "purchase_no";
  sound.hitClips = {"hit_1", "hit_2", "hit_3"};
  sound.throwWeaponClips = {"throw"};
  sound.fruitSliceClips = {"hit_1", "hit_2", "hit_3"};
  sound.youLostClips_ = {"lose_1", "lose_2"};
  sound.gameOverClips_ = {"fail"};
  sound.evilLaught_ = "laugh";
  return sound;
}

void BuildBackground(Scene& scene, GameObject& layer) {
  BackgroundManager& backgrounds = layer.AddComponent<BackgroundManager>();
  backgrounds.BG_1 = &Picture(scene, layer, "BG_1", "background", {}, Canvas::kReferenceSize);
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
  box.isTrigger = true;
  box.size = size;
  box.categoryBits = category;
  box.maskBits = mask;
  return box;
}

EnemySpawner& BuildSpawner(Scene& scene, GameObject& field) {
  EnemySpawner& spawner =
      Group(scene, field, "Spawner", {0.0f, kSpawnerY}).AddComponent<EnemySpawner>();
  spawner.x_min = -kSpawnerHalfBand;
  spawner.x_max = kSpawnerHalfBand;
  spawner.spawnTime_ = kSpawnTime;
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
  for (int i = 0; i < kWeaponCount; ++i)
    launcher.weaponSprite.push_back("weapon_" + std::to_string(i));
  launcher.selectedWeaponSprite = launcher.weaponDefaultSprite;
  launcher.attackTime = kAttackTime;
  launcher.speed = kLauncherSpeed;
  launcher.respawnTime = kRespawnTime;
  launcher.weaponMoveTime_ = kWeaponMoveTime;
  return launcher;
}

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
  Zone(bottom.gameObject(), {1400.0f, kBottomLineHeight}, kTargetZoneBit, kTargetBodyBit);
  bottom.gameObject().AddComponent<EnemyDestroyer>().isDestoyer = false;

  GameObject& sweep = Group(scene, field, "SweepZone", {0.0f, kSweepZoneY});
  BoxCollider2D& sweepBox = Zone(sweep, kSweepZoneSize, kTargetZoneBit, kTargetBodyBit);
  sweep.AddComponent<EnemyDestroyer>().isDestoyer = true;
  sweepBox.SetEnabled(false);
  sweep.SetActive(false);
  control.enemyScneCleanerTriggerCollider_ = &sweepBox;

  WeaponManager& launcher = BuildLauncher(scene, field);

  GameObject& weaponZone = Group(scene, field, "WeaponDestroyZone", {0.0f, kWeaponZoneY});
  Zone(weaponZone, kWeaponZoneSize, kWeaponZoneBit, kWeaponBit);
  weaponZone.AddComponent<WeaponDestoyed>();
  return {&spawner, &launcher};
}

void BuildGamePlay(Scene& scene, GameObject& layer, GameControl& control, WeaponManager& launcher) {
  Image& tapArea = Picture(scene, layer, "TapArea", "", {}, Canvas::kReferenceSize, Color::Clear());
  tapArea.raycastTarget = true;
  tapArea.gameObject().AddComponent<Button>().Bind(launcher, "AttackButton");

  control._hitAmountsText = &Label(scene, layer, "Score", "0", {0.0f, 830.0f}, 110.0f);
  Label(scene, layer, "LevelCaption", "LEVEL", {-420.0f, 910.0f}, 34.0f, {200.0f, 50.0f});
  control._currentLevelValueText =
      &Label(scene, layer, "Level", "0", {-420.0f, 850.0f}, 56.0f, {200.0f, 80.0f});
  Picture(scene, layer, "StarIcon", "star", {240.0f, 880.0f}, {56.0f, 56.0f});
  control._starCountText =
      &Label(scene, layer, "Stars", "0", {330.0f, 880.0f}, 50.0f, {120.0f, 70.0f});
  Picture(scene, layer, "KeyIcon", "key", {240.0f, 810.0f}, {56.0f, 56.0f});
  control._totalKeysCounterInGame =
      &Label(scene, layer, "Keys", "0", {330.0f, 810.0f}, 50.0f, {120.0f, 70.0f});
  MakeButton(scene, layer, "Pause", "II", {470.0f, 860.0f}, {110.0f, 110.0f},
             {{&control, "PauseGame"}});
}

void BuildMenu(Scene& scene, GameObject& layer, GameControl& control, SoundManager& sound) {
  Label(scene, layer, "Title", "SPINDROP", {0.0f, 620.0f}, 150.0f, {1000.0f, 200.0f}).bold = true;
  Label(scene, layer, "BestCaption", "BEST", {-240.0f, 380.0f}, 44.0f, {400.0f, 60.0f});
  control.bestScoreValueText_ =
      &Label(scene, layer, "Best", "0", {-240.0f, 310.0f}, 80.0f, {400.0f, 100.0f});
  Label(scene, layer, "CheckPointCaption", "CHECK POINT", {240.0f, 380.0f}, 44.0f, {400.0f, 60.0f});
  control.currentScoreValueText =
      &Label(scene, layer, "CheckPoint", "0", {240.0f, 310.0f}, 80.0f, {400.0f, 100.0f});
  Picture(scene, layer, "StarIcon", "star", {-330.0f, 170.0f}, {80.0f, 80.0f});
  control._totalStarCountText =
      &Label(scene, layer, "Stars", "0", {-200.0f, 170.0f}, 64.0f, {200.0f, 90.0f});
  Picture(scene, layer, "KeyIcon", "key", {150.0f, 170.0f}, {80.0f, 80.0f});
  control._totalKeyCounterText =
      &Label(scene, layer, "Keys", "0", {280.0f, 170.0f}, 64.0f, {200.0f, 90.0f});
  MakeButton(scene, layer, "Play", "PLAY", {0.0f, -150.0f}, {620.0f, 190.0f},
             {{&control, "GetStart", {true}}});
  MakeButton(scene, layer, "ClearProgress", "RESET", {-360.0f, -700.0f}, kSmallButton,
             {{&control, "ClearProgress"}});
  MakeButton(scene, layer, "GrandClearProgress", "RESET ALL", {0.0f, -700.0f}, kSmallButton,
             {{&control, "GrandClearProgress"}});
  MakeButton(scene, layer, "Rate", "RATE", {360.0f, -700.0f}, kSmallButton,
             {{&control, "GetAndroidStoreURL"}});
  MakeButton(scene, layer, "Music", "MUSIC", {0.0f, -830.0f}, kSmallButton,
             {{&control, "PlayMainMenuMusic"}, {&sound, "PlayButtonSound"}});
}

void BuildLosePanel(Scene& scene, GameObject& panel, GameControl& control) {
  panel.AddComponent<LosePanel>();
  Label(scene, panel, "Title", "GAME OVER", {0.0f, 480.0f}, 110.0f, {900.0f, 150.0f});
  control._resultValue =
      &Label(scene, panel, "Result", "0", {0.0f, 300.0f}, 140.0f, {600.0f, 170.0f});
  GameObject& record = Group(scene, panel, "NewRecord", {0.0f, 150.0f});
  Label(scene, record, "Text", "NEW BEST LEVEL!", {}, 56.0f);
  record.SetActive(false);
  control._newRecordObject = &record;
  Button& watch = MakeButton(scene, panel, "Continue", "CONTINUE (AD)", {0.0f, -40.0f}, kWideButton,
                             {{&control, "WatchContinueRewardVideo"}});
  watch.gameObject().SetActive(false);
  control._continueRewardButton = &watch.gameObject();
  MakeButton(scene, panel, "ContinueKey", "CONTINUE (1 KEY)", {0.0f, -210.0f}, kWideButton,
             {{&control, "UseKeys"}});
  MakeButton(scene, panel, "End", "END GAME", {0.0f, -380.0f}, kWideButton,
             {{&control, "GameLose"}, {&control, "Restart"}});
  control._losePanel = &panel;
}

void BuildPausePanel(Scene& scene, GameObject& panel, GameControl& control, EnemySpawner& spawner) {
  Label(scene, panel, "Title", "PAUSED", {0.0f, 520.0f}, 110.0f, {900.0f, 150.0f});
  MakeButton(scene, panel, "Resume", "RESUME", {0.0f, 300.0f}, kWideButton,
             {{&control, "GetDemoStart"}});
  MakeButton(scene, panel, "Restart", "RESTART", {0.0f, 140.0f}, kWideButton,
             {{&control, "Restart"}});
  MakeButton(scene, panel, "Menu", "MENU", {0.0f, -20.0f}, kWideButton,
             {{&control, "LoadGameScene"}});
  MakeButton(scene, panel, "ClearField", "CLEAR FIELD", {0.0f, -180.0f}, kWideButton,
             {{&control, "GetStart", {false}}});
  MakeButton(scene, panel, "MusicOff", "MUSIC OFF", {-200.0f, -340.0f}, kSmallButton,
             {{&control, "MusicPause"}});
  MakeButton(scene, panel, "MusicOn", "MUSIC ON", {200.0f, -340.0f}, kSmallButton,
             {{&control, "PlayGamePlayMusic"}});
  MakeButton(scene, panel, "HideUI", "HIDE UI", {-200.0f, -460.0f}, kSmallButton,
             {{&control, "HideUI"}});
  MakeButton(scene, panel, "MiniBoss", "MINI-BOSS", {200.0f, -460.0f}, kSmallButton,
             {{&spawner, "MiniBossEnemySpawn"}});
  control._pausePanel = &panel;
}

void BuildAfterBossWindow(Scene& scene, GameObject& panel, GameControl& control) {
  Label(scene, panel, "Title", "BOSS DEFEATED!", {0.0f, 480.0f}, 96.0f, {900.0f, 150.0f});
  control.starCollectScoreText_ =
      &Label(scene, panel, "Stars", "0", {-200.0f, 200.0f}, 110.0f, {360.0f, 150.0f});
  control.doubleStarCollectScoreText_ =
      &Label(scene, panel, "DoubleStars", "0", {200.0f, 200.0f}, 110.0f, {360.0f, 150.0f});
  MakeButton(scene, panel, "Collect", "COLLECT", {-200.0f, -100.0f}, {340.0f, 140.0f},
             {{&control, "CollectReward"}});
  MakeButton(scene, panel, "Double", "x2 (AD)", {200.0f, -100.0f}, {340.0f, 140.0f},
             {{&control, "DoubleReward"}});
  control.afterBossScoreWindow_ = &panel;
}

void BuildNotices(Scene& scene, const Layers& layers, GameControl& control) {
  Label(scene, *layers.comingSoon, "Title", "MORE LEVELS COMING SOON", {0.0f, 200.0f}, 64.0f);
  MakeButton(scene, *layers.comingSoon, "Ok", "OK", {0.0f, -100.0f}, kWideButton,
             {{&control, "GameLose"}, {&control, "LoadGameScene"}});
  control.comingSoonPanel_ = layers.comingSoon;

  Label(scene, *layers.bossText, "Text", "BOSS FIGHT!", {}, 120.0f, {900.0f, 160.0f}).bold = true;
  layers.bossText->SetActive(false);
  control.bossTextObject_ = layers.bossText;

  Label(scene, *layers.noInternet, "Text", "NO CONNECTION", {0.0f, 60.0f}, 80.0f);
  Label(scene, *layers.noInternet, "Hint", "Play resumes once the network is back", {0.0f, -60.0f},
        44.0f, {900.0f, 70.0f});
  control.noInternetImage_ = layers.noInternet;
}

// The demo's closing screens, wired only when the scene runs as a demo.
void BuildDemoWindows(Scene& scene, const Layers& layers, GameControl& control) {
  Label(scene, *layers.demoLose, "Title", "NICE TRY!", {0.0f, 200.0f}, 110.0f);
  Label(scene, *layers.playNow, "Title", "PLAY THE FULL GAME", {0.0f, 300.0f}, 80.0f);
  MakeButton(scene, *layers.playNow, "Install", "INSTALL", {0.0f, 0.0f}, kWideButton,
             {{&control, "GetAndroidStoreURL"}});
  MakeButton(scene, *layers.playNow, "Again", "PLAY AGAIN", {0.0f, -170.0f}, kWideButton,
             {{&control, "Restart"}});
  if (!control.isDemo_ && !control.isOnlyDemoBoss_ && !control.isPresentationDemoMode_) return;
  control._demoLosePanel = layers.demoLose;
  control.playNowWindow_ = layers.playNow;
}

GameControl& MakeController(GameObject& object, const Layers& layers, const SceneOptions& options) {
  GameControl& control = object.AddComponent<GameControl>();
  control.isDemo_ = options.demo;
  control.isOnlyDemoBoss_ = options.demoBossOnly;
  control.isPresentationDemoMode_ = options.demoPresentation;
  control.failedClip_ = "lose_2";
  control.playNowClip_ = "music_menu";
  control.game_Data = &GameData::Shared();
  control.shakeTarget_ = layers.field;
  control.canvas_ = layers.canvas->GetComponent<Canvas>();
  control.levelTarget_ = kLevelTarget;
  control.finishTarget_ = kFinishTarget;
  control._mainMenuElements = layers.menu;
  control._gamePlayElements = layers.gamePlay;
  return control;
}

}  // namespace

void BuildMainScene(Scene& scene, const SceneOptions& options) {
  const Layers layers = MakeLayers(scene);
  GameControl& control = MakeController(*layers.controller, layers, options);
  SoundManager& sound = BuildSound(scene);
  BuildBackground(scene, *layers.background);
  const Field field = BuildField(scene, *layers.field, control);
  BuildGamePlay(scene, *layers.gamePlay, control, *field.launcher);
  BuildMenu(scene, *layers.menu, control, sound);
  BuildLosePanel(scene, *layers.losePanel, control);
  BuildPausePanel(scene, *layers.pausePanel, control, *field.spawner);
  BuildAfterBossWindow(scene, *layers.afterBoss, control);
  BuildNotices(scene, layers, control);
  BuildDemoWindows(scene, layers, control);
}

}  // namespace spindrop
