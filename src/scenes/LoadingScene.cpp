#include "scenes/LoadingScene.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "scenes/SceneWidgets.h"

namespace spindrop {

using namespace widgets;

void BuildLoadingScene(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Picture(scene, canvas, "Background", "background", {}, Canvas::kReferenceSize);

  GameObject& controlObject = Group(scene, canvas, "GameControl");
  GameControl& control = controlObject.AddComponent<GameControl>();
  control.game_Data = &GameData::Shared();

  MakeButton(scene, canvas, "Open", "PLAY", {0.0f, -300.0f}, {520.0f, 150.0f},
             {{&control, "LoadGameScene"}});

  GameObject& loading = Group(scene, canvas, "Loading");
  Picture(scene, loading, "Backdrop", "panel", {}, Canvas::kReferenceSize);
  Label(scene, loading, "Title", "Loading...", {0.0f, 0.0f}, 72.0f);
  loading.SetActive(false);
  control.loadingWindow_ = &loading;
}

}  // namespace spindrop
