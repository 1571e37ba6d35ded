/*
 * Builds small game scenes in code, wires up the objects that GameControl and SoundManager point
 * to, and gives tests access to the result. The constructor registers two builders, 0 for the main
 * scene and 1 for the loading scene, but loads neither; Open loads one and runs a frame, and only
 * then do the accessors have something to find. They search anew on each call and store nothing,
 * so they follow whichever scene is loaded. Tests reach objects by path, so the names given here
 * matter to them.
 */
#include "FlowScene.h"

#include <stdexcept>

#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "targets/EnemySpawner.h"
#include "ui/SoundManager.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

// Created under the parent and hidden unless the caller asks otherwise, so a test can see the game
// code switch it on. The scene keeps the object; callers store only its address.
GameObject& Panel(Scene& scene, GameObject& parent, const char* name, bool shown = false) {
  GameObject& panel = scene.CreateObject(name, &parent.transform());
  panel.SetActive(shown);
  return panel;
}

// Returns the Text component and not its object, since the controls' label fields point to the
// component.
Text& Label(Scene& scene, GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.transform()).AddComponent<Text>();
}

AudioSource& Channel(Scene& scene, GameObject& sound, const char* name) {
  return scene.CreateObject(name, &sound.transform()).AddComponent<AudioSource>();
}

void BuildSound(Scene& scene) {
  GameObject& object = scene.CreateObject("Sound");
  auto& sound = object.AddComponent<SoundManager>();
  sound.musicSound = &Channel(scene, object, "Music");
  // Only the music channel loops.
  sound.musicSound->loop = true;
  sound.weaponSound = &Channel(scene, object, "Weapon");
  sound.gameSound = &Channel(scene, object, "Game");
  sound.enemySound = &Channel(scene, object, "Enemy");
  // No two fields share a clip name, so the name a channel was given tells which field it came
  // from.
  sound.mainMenuMusicClip = "menu_music";
  sound.gamePlayMusicClip = "play_music";
  sound.bossMusicClip = "boss_music";
  sound.simpleButtonClip = "button";
  sound.pickupClip = "pickup";
  sound.bossPresentationClip = "boss_presentation";
  sound.slideSound = "slide";
  sound.purchaseAccept = "purchase_accept";
  sound.purchaseDenied = "purchase_denied";
  // Lists with a single entry leave no doubt about which clip is chosen; only the throws have two.
  sound.hitClips = {"hit_1"};
  sound.throwWeaponClips = {"throw_1", "throw_2"};
  sound.fruitSliceClips = {"slice_1"};
  sound.youLostClips_ = {"you_lost"};
  sound.gameOverClips_ = {"game_over"};
  sound.evilLaught_ = "laugh";
}

// Order matters inside: a panel must be stored in the control before its labels are made, because
// they are parented through that same pointer.
void BuildPanels(Scene& scene, GameObject& canvas, GameControl& control,
                 const FlowSceneOptions& options) {
  // The only panel that starts visible.
  control._mainMenuElements = &Panel(scene, canvas, "MainMenu", true);
  control.bestScoreValueText_ = &Label(scene, *control._mainMenuElements, "BestScore");
  control.currentScoreValueText = &Label(scene, *control._mainMenuElements, "CurrentScore");
  control._totalStarCountText = &Label(scene, *control._mainMenuElements, "TotalStars");
  control._totalKeyCounterText = &Label(scene, *control._mainMenuElements, "TotalKeys");

  control._gamePlayElements = &Panel(scene, canvas, "GamePlay");
  control._currentLevelValueText = &Label(scene, *control._gamePlayElements, "Level");
  control._hitAmountsText = &Label(scene, *control._gamePlayElements, "Hits");
  control._starCountText = &Label(scene, *control._gamePlayElements, "Stars");
  control._totalKeysCounterInGame = &Label(scene, *control._gamePlayElements, "KeysInGame");

  control._losePanel = &Panel(scene, canvas, "LosePanel");
  control._resultValue = &Label(scene, *control._losePanel, "Result");
  // These two sit inside the lose panel, so their paths run through it, as in
  // Canvas/LosePanel/Continue.
  control._newRecordObject = &Panel(scene, *control._losePanel, "NewRecord");
  control._continueRewardButton = &Panel(scene, *control._losePanel, "Continue");
  control._pausePanel = &Panel(scene, canvas, "PausePanel");
  control.afterBossScoreWindow_ = &Panel(scene, canvas, "AfterBoss");
  control.starCollectScoreText_ = &Label(scene, *control.afterBossScoreWindow_, "StarCollect");
  control.doubleStarCollectScoreText_ =
      &Label(scene, *control.afterBossScoreWindow_, "DoubleStarCollect");
  control.afterBossHint_ = &Label(scene, *control.afterBossScoreWindow_, "Hint");
  GameObject& doubleButton = Panel(scene, *control.afterBossScoreWindow_, "Double");
  doubleButton.AddComponent<Image>();
  // The control holds the Button component here, where its panel fields hold the object.
  control.doubleRewardButton_ = &doubleButton.AddComponent<Button>();
  GameObject& demoLosePanel = Panel(scene, canvas, "DemoLosePanel");
  // The panel exists in the scene either way; the option decides only whether the control is told
  // of it. This lets a test run the control with that field left at its default.
  if (options.withDemoLosePanel) control._demoLosePanel = &demoLosePanel;
  control.playNowWindow_ = &Panel(scene, canvas, "PlayNow");
  control.noInternetImage_ = &Panel(scene, canvas, "NoInternet");
  control.comingSoonPanel_ = &Panel(scene, canvas, "ComingSoon");
  control.bossTextObject_ = &Panel(scene, canvas, "BossText");
}

// Sound, spawner and launcher are created before the GameControl, so a search made while it is
// being added would already find them.
void BuildMainScene(Scene& scene, const FlowSceneOptions& options) {
  BuildSound(scene);
  // Without these options the scene has no such component, and spawner() or launcher() must not be
  // called.
  if (options.withSpawner)
    scene.CreateObject("Spawner").AddComponent<EnemySpawner>().spawnTime_ = 2;
  if (options.withLauncher) scene.CreateObject("Launcher").AddComponent<WeaponManager>();

  GameObject& sweep = scene.CreateObject("Sweep");
  auto& sweepZone = sweep.AddComponent<BoxCollider2D>();
  sweepZone.SetTrigger(true);
  // The zone starts off twice over, with its collider disabled and its object inactive, so both
  // have to be switched on before it can touch anything.
  sweepZone.SetEnabled(false);
  sweep.SetActive(false);

  auto& control = scene.CreateObject("Control").AddComponent<GameControl>();
  control.isDemo_ = options.isDemo;
  control.isPresentationDemoMode_ = options.isPresentationDemoMode;
  control.failedClip_ = "demo_failed";
  control.playNowClip_ = "play_now";
  control.levelTarget_ = 33;  // the scene's value, replaced at every start
  control.enemyScneCleanerTriggerCollider_ = &sweepZone;
  control.shakeTarget_ = &scene.CreateObject("Shake");
  // Comes last because it fills in fields of the control made above.
  BuildPanels(scene, scene.CreateObject("Canvas"), control, options);
}

// This scene also has a GameControl, but with only the loading window and the best score set and
// no SoundManager, so sound() is of no use here. The score label hangs directly under Canvas, not
// under MainMenu as in the main scene.
void BuildLoadingScene(Scene& scene) {
  auto& control = scene.CreateObject("Control").AddComponent<GameControl>();
  GameObject& canvas = scene.CreateObject("Canvas");
  control.loadingWindow_ = &Panel(scene, canvas, "Loading");
  control.bestScoreValueText_ = &Label(scene, canvas, "BestScore");
}

}  // namespace

// The fixed seed makes random choices repeat from test to test.
FlowScene::FlowScene(FlowSceneOptions options)
    : engine({.seed = 7,
              .memoryPrefs = true,
              .network = NetworkReachability::ReachableViaLocalAreaNetwork}),
      options_(options) {
  // The counters are reached without an object and so outlive one FlowScene; resetting them keeps
  // an earlier test's counts out of this one.
  RunCounters::Reset();
  // The builder captures this and reads options_ when the scene is loaded, not now. The FlowScene
  // must therefore stay alive and at the same address for as long as its engine can load scenes.
  engine.scenes().Register(0, "Main Menu",
                           [this](Scene& scene) { BuildMainScene(scene, options_); });
  engine.scenes().Register(1, "Game", BuildLoadingScene);
}

void FlowScene::Open(int buildIndex) {
  engine.scenes().LoadNow(buildIndex);
  // One frame is run so that the caller meets the scene after its first update, not freshly built.
  Frame();
}

// Needs an opened scene that holds the component: the search result is used without a null check,
// here and in the three accessors below.
GameControl& FlowScene::control() const { return *FindObjectOfType<GameControl>(); }

SoundManager& FlowScene::sound() const { return *FindObjectOfType<SoundManager>(); }

EnemySpawner& FlowScene::spawner() const { return *FindObjectOfType<EnemySpawner>(); }

WeaponManager& FlowScene::launcher() const { return *FindObjectOfType<WeaponManager>(); }

GameObject& FlowScene::Find(const std::string& path) const {
  GameObject* object = SceneManager::GetActiveScene().Find(path);
  // A mistyped path ends the test with the path in the message, instead of a null pointer further
  // on.
  if (!object) throw std::invalid_argument("no object at " + path);
  return *object;
}

// The object must carry a Text. The reference is to the component's own string, so it shows later
// changes and lasts only as long as the component.
const std::string& FlowScene::Label(const std::string& path) const {
  return Find(path).GetComponent<Text>()->text;
}

AudioSource& FlowScene::Channel(const std::string& name) const {
  // Takes the short names from BuildSound: "Music" becomes the path Sound/Music.
  return *Find("Sound/" + name).GetComponent<AudioSource>();
}

}  // namespace spindrop
