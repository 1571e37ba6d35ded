#pragma once

namespace spindrop {
class Button;
class ButtonManager;
class MainMenuController;
class Scene;
class GameObject;
class SoundManager;
class TaskAchievmentManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

struct TasksWindowParts {
  Window* window;
  Button* close;
  TaskAchievmentManager* manager;  // its notification icon is set by the menu
};

// The tasks window: two tabs, tasks and achievements, each a scrolling list
// of goals with their progress and reward buttons. `menuRecords` shows the
// star balance on the menu, refreshed when a reward is taken; `buttons`
// switches the tabs.
TasksWindowParts BuildTasksWindow(Scene& scene, GameObject& page, SoundManager& sound,
                                  ButtonManager& buttons, MainMenuController& menuRecords);

}  // namespace spindrop::main_scene
