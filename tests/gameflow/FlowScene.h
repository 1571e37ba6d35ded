#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace spindrop {

class AudioSource;
class EnemySpawner;
class GameControl;
class SoundManager;
class WeaponManager;

struct FlowSceneOptions {
  bool withSpawner = false;   // a real EnemySpawner with no templates
  bool withLauncher = false;  // a real WeaponManager with no weapon template
  bool isDemo = false;
  bool isPresentationDemoMode = false;
  bool withDemoLosePanel = false;
};

// A small main scene for the game flow: a GameControl wired to its panels and
// labels, a SoundManager with its four channels, a shake target, a sweep zone
// and, when asked, a spawner. Build index 1 is a loading scene holding only a
// GameControl, its loading window and a best-score label.
//
// Object paths: Canvas/MainMenu, Canvas/GamePlay, Canvas/LosePanel (with
// NewRecord and Continue), Canvas/PausePanel, Canvas/AfterBoss (with Hint and
// the Double button), Canvas/
// DemoLosePanel, Canvas/PlayNow, Canvas/NoInternet, Canvas/ComingSoon,
// Canvas/BossText, Sweep, Shake, Sound (Music, Weapon, Game, Enemy), Control.
class FlowScene {
 public:
  explicit FlowScene(FlowSceneOptions options = {});

  // Loads the scene at the build index and runs its first frame.
  void Open(int buildIndex = 0);
  // Runs frames of the fixed step for the given game seconds.
  void Run(float seconds) { engine.RunFor(seconds); }
  void Frame() { engine.StepFixed(); }

  GameControl& control() const;
  SoundManager& sound() const;
  EnemySpawner& spawner() const;
  WeaponManager& launcher() const;
  GameObject& Find(const std::string& path) const;
  bool Shown(const std::string& path) const { return Find(path).activeSelf(); }
  // The text of the label at the path ("Canvas/GamePlay/Hits").
  const std::string& Label(const std::string& path) const;
  AudioSource& Channel(const std::string& name) const;

  Engine engine;

 private:
  FlowSceneOptions options_;
};

}  // namespace spindrop
