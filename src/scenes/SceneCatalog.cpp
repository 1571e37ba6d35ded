#include "scenes/SceneCatalog.h"

#include "platform/scene/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/MiniShooterScene.h"
#include "scenes/TimedRewardScenes.h"

namespace spindrop {

void RegisterScenes(SceneManager& scenes, SceneList list, const SceneOptions& options) {
  switch (list) {
    case SceneList::Game:
      scenes.Register(0, "Main Menu", [options](Scene& scene) { BuildMainScene(scene, options); });
      scenes.Register(1, "Game", [](Scene& scene) { BuildLoadingScene(scene); });
      // The menu's mini shooter button opens it; Escape comes back.
      scenes.Register(2, "Mini Shooter", BuildMiniShooterScene);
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
