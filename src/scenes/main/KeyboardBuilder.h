#pragma once

namespace spindrop {
class Button;
class GameControl;
class KeyboardShortcuts;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Layers;
struct PausePanel;
struct Settings;
struct ShopPageParts;
struct TasksWindowParts;

// Escape closes the top-most of these the way its close control does; those
// without one hold it while they show. Listed back to front; returned so that
// parts built elsewhere can add their panels.
KeyboardShortcuts& BuildKeyboard(Scene& scene, const Layers& layers, GameControl& control,
                                 const Settings& settings, const ShopPageParts& shop,
                                 const TasksWindowParts& tasks, const PausePanel& pause);

}  // namespace spindrop::main_scene
