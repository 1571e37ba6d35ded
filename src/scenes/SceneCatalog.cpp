#include "scenes/SceneCatalog.h"

#include "platform/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace spindrop {

namespace {

// Placeholder until that list's builders land: one empty scene.
void RegisterPlaceholder(SceneManager& scenes, const char* name) {
  scenes.Register(0, name, [](Scene&) {});
}

}  // namespace

void RegisterScenes(SceneManager& scenes, SceneList list, const SceneOptions& options) {
  switch (list) {
    case SceneList::Game:
      scenes.Register(0, "Main Menu", [options](Scene& scene) { BuildMainScene(scene, options); });
      scenes.Register(1, "Game", [](Scene& scene) { BuildLoadingScene(scene); });
      return;
    case SceneList::MiniShooter:
      RegisterPlaceholder(scenes, "Mini Shooter");
      return;
    case SceneList::TimedRewards:
      RegisterPlaceholder(scenes, "Timed Rewards Menu");
      return;
  }
}

}  // namespace spindrop
