#pragma once

namespace spindrop {
class GameControl;
class GameObject;
class Scene;
class SoundManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

// The menu: the title, the records, PLAY and the row of side buttons.
void BuildMenu(Scene& scene, GameObject& layer, GameControl& control, Window& settings,
               SoundManager& sound);

}  // namespace spindrop::main_scene
