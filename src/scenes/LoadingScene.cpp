// The loading scene, back to front:
//   Canvas/Background, Title
//   Canvas/Open                  LoadGameScene; hidden until the curtain reports loading done
//   Canvas/Curtain               LoadingManager: slides, reports loading done, then goes
//   Canvas/Loading               the controller's loading window (its first second)
//   Keyboard                     keyboard focus: Return presses Open
#include "scenes/LoadingScene.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/LoadingManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/GameSound.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"

namespace spindrop {

namespace {

using namespace widgets;

// The curtain's timeline, in seconds from the scene's start: what its
// animation would call. Loading is done once the controller's loading window
// (one second) has gone.
constexpr float kCurtainSlideAt = 0.1f;
constexpr float kCurtainLoadedAt = 1.1f;
constexpr float kCurtainGoneAt = 1.25f;

void BuildCurtain(Scene& scene, GameObject& canvas, GameObject& open) {
  GameObject& curtain = Group(scene, canvas, "Curtain");
  Picture(scene, curtain, "Backdrop", "", {}, Canvas::kReferenceSize,
          Color{0.05f, 0.04f, 0.12f, 0.6f})
      .raycastTarget = true;
  Label(scene, curtain, "Text", "Getting the targets ready...", {0.0f, -80.0f}, type_scale::kSmall,
        {900.0f, 80.0f});
  LoadingManager& manager = curtain.AddComponent<LoadingManager>();
  manager.buttonObjectForOff = &open;
  manager.Invoke("Slide", kCurtainSlideAt);
  manager.Invoke("SceneLoaded", kCurtainLoadedAt);
  manager.Invoke("Destroy", kCurtainGoneAt);
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  BuildGameSound(scene);
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Picture(scene, canvas, "Background", "background", {}, Canvas::kReferenceSize);
  Label(scene, canvas, "Title", "SPINDROP", {0.0f, 400.0f}, type_scale::kHero, {1000.0f, 220.0f})
      .bold = true;

  GameObject& controlObject = Group(scene, canvas, "GameControl");
  GameControl& control = controlObject.AddComponent<GameControl>();
  control.game_Data = &GameData::Shared();

  Button& open = MakeButton(scene, canvas, "Open", "PLAY", {0.0f, -300.0f}, {520.0f, 150.0f},
                            {{&control, "LoadGameScene"}});
  open.gameObject().AddComponent<DefaultButton>();
  BuildCurtain(scene, canvas, open.gameObject());

  GameObject& loading = Group(scene, canvas, "Loading");
  Picture(scene, loading, "Backdrop", "panel", {}, Canvas::kReferenceSize);
  Label(scene, loading, "Title", "Loading...", {0.0f, 0.0f}, type_scale::kHeading);
  loading.SetActive(false);
  control.loadingWindow_ = &loading;

  Keyboard(scene, canvas);
}

}  // namespace spindrop
