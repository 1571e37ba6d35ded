#include "scenes/SceneCatalog.h"

#include "gameflow/GameData.h"
#include "platform/scene/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MiniShooterScene.h"
#include "scenes/TimedRewardScenes.h"
#include "scenes/main/MainScene.h"

namespace spindrop {

namespace {

// The settings record names the menu's and the loading scene's places.
void RegisterGameScenes(SceneManager& scenes, const SceneOptions& options) {
  const GameData& data = GameData::Shared();
  scenes.Register(data.MainSceneIndex(), data.MainSceneName(),
                  [options](Scene& scene) { BuildMainScene(scene, options); });
  scenes.Register(data.GameSceneIndex(), data.GameSceneName(),
                  [](Scene& scene) { BuildLoadingScene(scene); });
  // The menu's mini shooter button opens it; Escape comes back.
  scenes.Register(kMiniShooterSceneIndex, "Mini Shooter", BuildMiniShooterScene);
}

}  // namespace

void RegisterScenes(SceneManager& scenes, SceneList list, const SceneOptions& options) {
  switch (list) {
    case SceneList::Game:
      RegisterGameScenes(scenes, options);
      return;
    case SceneList::MiniShooter:
      RegisterMiniShooterScenes(scenes);
      return;
    case SceneList::TimedRewards:
      RegisterTimedRewardScenes(scenes);
      return;
  }
}

}  // namespace spindrop
