#pragma once

#include <optional>

#include "platform/services/AdStage.h"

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

// What the command line sets over the scene's advertising values.
struct AdOverrides {
  std::optional<bool> adNetwork, video, offerwall;  // set together by --ads
  std::optional<double> fill;
  std::optional<double> watchSeconds;
  std::optional<AdShowResult> viewer;
};

struct SceneOptions {
  // The demonstration game of the main scene.
  bool demo = false;
  bool demoBossOnly = false;
  bool demoPresentation = false;
  AdOverrides ads;
};

// Registers the builders of a scene list with the scene manager.
void RegisterScenes(SceneManager& scenes, SceneList list, const SceneOptions& options);

}  // namespace spindrop
