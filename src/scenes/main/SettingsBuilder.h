#pragma once

namespace spindrop {
class Button;
class ButtonManager;
class GameControl;
class GameObject;
class Scene;
class SoundManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Settings {
  Window* window;
  Button* close;
  ButtonManager* buttons;  // the sound switches, which the pause panel shares
};

// Settings: sound switches, the weapon choice, social links and the progress
// resets, away from the menu's own buttons so that no stray tap resets.
Settings BuildSettings(Scene& scene, GameObject& panel, GameControl& control, SoundManager& sound);

}  // namespace spindrop::main_scene
