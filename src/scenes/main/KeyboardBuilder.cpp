/*
 * Sets up keyboard control for the main scene: a focus object on the canvas, and on that same
 * object the shortcuts, which know the game control and a list of panels. It runs after the panels
 * are built, since it copies pointers out of their structs.
 */
#include "scenes/main/KeyboardBuilder.h"

#include "gameflow/GameControl.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/SceneWidgets.h"
#include "scenes/main/Layers.h"
#include "scenes/main/PanelBuilders.h"
#include "scenes/main/SettingsBuilder.h"
#include "scenes/main/ShopBuilder.h"
#include "scenes/main/TasksBuilder.h"
#include "ui/KeyboardShortcuts.h"

namespace spindrop::main_scene {

using namespace widgets;

// Each entry pairs a panel with the button that closes it, or with null where there is none. The
// confirm dialogs come after the panel they belong to, so that Escape cancels the dialog before it
// closes the panel beneath; a new dialog needs the same order.
KeyboardShortcuts& BuildKeyboard(Scene& scene, const Layers& layers, GameControl& control,
                                 const Settings& settings, const ShopPageParts& shop,
                                 const TasksWindowParts& tasks, const PausePanel& pause) {
  GameObject& keyboard = Keyboard(scene, *layers.canvas).gameObject();
  KeyboardShortcuts& shortcuts = keyboard.AddComponent<KeyboardShortcuts>();
  shortcuts.gameControl = &control;
  // clang-format off
  shortcuts.panels = {{layers.settings, settings.close},
                      {settings.confirmReset.dialog, settings.confirmReset.cancel},
                      {settings.confirmResetAll.dialog, settings.confirmResetAll.cancel},
                      {layers.shop, shop.close},
                      {layers.tasks, tasks.close},
                      {layers.pausePanel, pause.resume},
                      {pause.leave.dialog, pause.leave.cancel},
                      {pause.quit.dialog, pause.quit.cancel},
                      {layers.comingSoon, nullptr},
                      {layers.demoLose, nullptr},
                      {layers.playNow, nullptr}};
  // clang-format on
  return shortcuts;
}

}  // namespace spindrop::main_scene
