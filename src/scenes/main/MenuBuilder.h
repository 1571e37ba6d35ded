#pragma once

namespace spindrop {
class Button;
class GameControl;
class GameObject;
class Scene;
class SoundManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

struct ShopPageParts;
struct TasksWindowParts;

// The menu: the title, the records, PLAY, the row of side buttons and the
// daily-rewards entry, which it returns for the calendar to bind.
Button& BuildMenu(Scene& scene, GameObject& layer, GameControl& control, Window& settings,
                  SoundManager& sound);

// SHOP and TASKS under the side buttons; TASKS carries the icon that shows
// while a reward waits.
void BuildShopAndTasksEntries(Scene& scene, GameObject& layer, SoundManager& sound,
                              const ShopPageParts& shop, const TasksWindowParts& tasks);

// The menu's last entry: QUIT ends the program.
void BuildQuitEntry(Scene& scene, GameObject& layer, SoundManager& sound);

}  // namespace spindrop::main_scene
