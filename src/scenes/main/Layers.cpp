/*
 * Creates the canvas and hangs the scene's layers under it one call after another, so that the
 * order of these calls, not the later order of filling them, settles what covers what.
 */
#include "scenes/main/Layers.h"

#include "gameflow/AllUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"

namespace spindrop::main_scene {

using namespace widgets;

Layers MakeLayers(Scene& scene) {
  // Value-initialised, so a field that no line below sets is null rather than garbage.
  Layers layers{};
  layers.canvas = &scene.CreateObject("Canvas");
  layers.canvas->AddComponent<Canvas>();
  layers.canvas->AddComponent<AllUI>();
  GameObject& canvas = *layers.canvas;
  layers.background = &Group(scene, canvas, "Background");
  layers.field = &Group(scene, canvas, "Field");
  layers.controller = &Group(scene, canvas, "GameControl");
  layers.gamePlay = &Group(scene, canvas, "GamePlay");
  layers.gamePlay->SetActive(false);
  layers.menu = &Group(scene, canvas, "Menu");
  layers.settings = &SlidingPanel(scene, canvas, "Settings");
  layers.shop = &SlidingPanel(scene, canvas, "Shop");
  layers.tasks = &SlidingPanel(scene, canvas, "Tasks");
  layers.losePanel = &Panel(scene, canvas, "LosePanel", kBackdrop);
  layers.pausePanel = &Panel(scene, canvas, "PausePanel", kBackdrop);
  layers.afterBoss = &Panel(scene, canvas, "AfterBossWindow", kBackdrop, kRewardFrame, {});
  layers.comingSoon = &Panel(scene, canvas, "ComingSoon", kBackdrop, kDialogFrame, {});
  layers.demoLose = &Panel(scene, canvas, "DemoLosePanel", kBackdrop, kDialogFrame, {});
  layers.playNow = &Panel(scene, canvas, "PlayNowWindow", kBackdrop, kDialogFrame, {});
  layers.bossText = &Group(scene, canvas, "BossText", {0.0f, 250.0f});
  // Waits above the canvas, whose top edge is at 960, so it needs no SetActive(false): its frame,
  // 170 high, ends at 1100 - 85 = 1015.
  layers.notice = &Group(scene, canvas, "Notice", {0.0f, kNoticeHiddenY});
  layers.noInternet = &Group(scene, canvas, "NoInternet", {0.0f, kNoConnectionY});
  // Unlike the notice, the banner's place lies on the canvas, so it has to be switched off to
  // start hidden.
  layers.noInternet->SetActive(false);
  return layers;
}

}  // namespace spindrop::main_scene
