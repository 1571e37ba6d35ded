#pragma once

namespace spindrop {
class Button;
class GameControl;
class GameObject;
class NotificationManager;
class Scene;
class SoundManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Calendar {
  GameObject* panel;
  Window* window;
  Button* close;
};

// The daily-rewards calendar and its window, which slides in over the menu as
// the scene starts.
Calendar BuildCalendar(Scene& scene, GameObject& menu, NotificationManager& reminder,
                       SoundManager& sound);

}  // namespace spindrop::main_scene
