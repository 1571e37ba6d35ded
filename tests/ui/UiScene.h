#pragma once

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace spindrop {

class AudioSource;
class GameControl;
class Scene;
class SoundManager;

// A small main scene for the controls, built afresh at every load:
//   Sound (SoundManager) with Sound/Music, Weapon, Game, Enemy; Control (GameControl);
//   Canvas/Menu (shown), Canvas/GamePlay, Canvas/LosePanel, Canvas/PausePanel,
//   Canvas/AfterBoss (hidden), wired to the controller;
// then whatever the test's builder adds (it runs while the scene is built, so
// its components start with the scene).
class UiScene {
 public:
  using Builder = std::function<void(Scene&, GameObject& canvas, GameControl&)>;

  explicit UiScene(Builder extra = {});

  // Loads the scene and runs its first frame.
  void Open();
  // One frame of the fixed step (1/30 s).
  void Frame() { engine.StepFixed(); }
  void Run(float seconds) { engine.RunFor(seconds); }
  // Shows the play field as a started game does, without the spawning.
  void EnterPlay();

  GameControl& control() const;
  SoundManager& sound() const;
  AudioSource& Channel(const std::string& name) const;
  GameObject& Find(const std::string& path) const;
  bool Shown(const std::string& path) const { return Find(path).activeSelf(); }

  Engine engine;

 private:
  Builder extra_;
};

}  // namespace spindrop
