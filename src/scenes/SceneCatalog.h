#pragma once

namespace spindrop {

class SceneManager;

// The scene lists the program can open.
enum class SceneList {
  Game,          // 0 the main scene (menu and play field), 1 the loading scene
  MiniShooter,   // 0 the mini shooter field
  TimedRewards,  // 0 the menu, 1 to 3 the timed-reward screens
};

// Build indices of the game's list beyond the two scenes the settings record names.
inline constexpr int kMiniShooterSceneIndex = 2;

struct SceneOptions {
  // The demonstration game of the main scene.
  bool demo = false;
  bool demoBossOnly = false;
  bool demoPresentation = false;
};

// Registers the builders of a scene list with the scene manager.
void RegisterScenes(SceneManager& scenes, SceneList list, const SceneOptions& options);

}  // namespace spindrop
