/*
 * Builds a small scene in code and gives tests access to its parts. The constructor registers a
 * builder under index 0; Open loads it, which runs the sound, canvas, control and extra steps in
 * that order, and then advances one frame. Accessors look objects up at the time of the call, so
 * they follow the current scene after a reload, while references kept from before it do not.
 */
#include "UiScene.h"

#include <stdexcept>

#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {

// Parents the channel to the sound object, which is what makes paths such as "Sound/Music" resolve
// in Channel.
AudioSource& AddChannel(Scene& scene, GameObject& sound, const char* name) {
  return scene.CreateObject(name, &sound.transform()).AddComponent<AudioSource>();
}

void BuildSound(Scene& scene) {
  GameObject& object = scene.CreateObject("Sound");
  auto& sound = object.AddComponent<SoundManager>();
  sound.musicSound = &AddChannel(scene, object, "Music");
  sound.weaponSound = &AddChannel(scene, object, "Weapon");
  sound.gameSound = &AddChannel(scene, object, "Game");
  sound.enemySound = &AddChannel(scene, object, "Enemy");
  // Three clips are named here; tests that need others have to set them on the manager themselves.
  sound.gamePlayMusicClip = "play_music";
  sound.simpleButtonClip = "button";
  sound.slideSound = "slide";
}

// The active flag is set during the build, before the scene's first frame, so a hidden panel is
// never shown for a frame.
GameObject& AddPanel(Scene& scene, GameObject& canvas, const char* name, bool shown) {
  GameObject& panel = scene.CreateObject(name, &canvas.transform());
  panel.SetActive(shown);
  return panel;
}

GameControl& BuildControl(Scene& scene, GameObject& canvas) {
  auto& control = scene.CreateObject("Control").AddComponent<GameControl>();
  control._mainMenuElements = &AddPanel(scene, canvas, "Menu", true);
  control._gamePlayElements = &AddPanel(scene, canvas, "GamePlay", false);
  control._losePanel = &AddPanel(scene, canvas, "LosePanel", false);
  control._pausePanel = &AddPanel(scene, canvas, "PausePanel", false);
  control.afterBossScoreWindow_ = &AddPanel(scene, canvas, "AfterBoss", false);
  return control;
}

}  // namespace

UiScene::UiScene(Builder extra) : engine({.seed = 3, .memoryPrefs = true, .network = NetworkReachability::ReachableViaLocalAreaNetwork}), extra_(std::move(extra)) {
  // The lambda keeps a pointer to this object and runs at each load, so the object must stay at
  // the same address while its engine can load scenes. It reads extra_ at load time, when the
  // member has long been initialized, although it is declared after the engine.
  engine.scenes().Register(0, "Main Menu", [this](Scene& scene) {
    BuildSound(scene);
    GameObject& canvas = scene.CreateObject("Canvas");
    GameControl& control = BuildControl(scene, canvas);
    // Calling an empty std::function throws, and the default builder is empty. Running last lets
    // the test's builder change anything made above.
    if (extra_) extra_(scene, canvas, control);
  });
}

void UiScene::Open() {
  engine.scenes().LoadNow(0);
  Frame();
}

void UiScene::EnterPlay() {
  control()._mainMenuElements->SetActive(false);
  control()._gamePlayElements->SetActive(true);
  control().UnPauseGame();
}

// Dereferences the search result, so it may be called only while a scene with the control is
// loaded.
GameControl& UiScene::control() const { return *FindObjectOfType<GameControl>(); }

SoundManager& UiScene::sound() const { return *FindObjectOfType<SoundManager>(); }

AudioSource& UiScene::Channel(const std::string& name) const {
  return *Find("Sound/" + name).GetComponent<AudioSource>();
}

GameObject& UiScene::Find(const std::string& path) const {
  GameObject* object = SceneManager::GetActiveScene().Find(path);
  // A mistyped path ends the test with the path in the message instead of a null dereference.
  if (!object) throw std::invalid_argument("no object at " + path);
  return *object;
}

}  // namespace spindrop
