#include "scenes/main/KeyboardBuilder.h"

#include "gameflow/GameControl.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/Layers.h"
#include "scenes/main/PanelBuilders.h"
#include "scenes/main/SettingsBuilder.h"
#include "ui/KeyboardShortcuts.h"

namespace spindrop::main_scene {

using namespace widgets;

void BuildKeyboard(Scene& scene, const Layers& layers, GameControl& control,
                   const Settings& settings, const PausePanel& pause) {
  GameObject& keyboard = Keyboard(scene, *layers.canvas).gameObject();
  KeyboardShortcuts& shortcuts = keyboard.AddComponent<KeyboardShortcuts>();
  shortcuts.gameControl = &control;
  // clang-format off
  shortcuts.panels = {{layers.settings, settings.close},
                      {layers.pausePanel, pause.resume},
                      {pause.leave, pause.stay},
                      {layers.comingSoon, nullptr},
                      {layers.demoLose, nullptr},
                      {layers.playNow, nullptr},
                      {layers.noInternet, nullptr}};
  // clang-format on
}

}  // namespace spindrop::main_scene
