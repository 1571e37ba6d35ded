#pragma once

namespace spindrop {
class Button;
class GameControl;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Layers;
struct PausePanel;
struct Settings;

// Escape closes the top-most of these the way its close control does; those
// without one hold it while they show. Listed back to front.
void BuildKeyboard(Scene& scene, const Layers& layers, GameControl& control,
                   const Settings& settings, const PausePanel& pause);

}  // namespace spindrop::main_scene
