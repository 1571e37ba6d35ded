#pragma once

namespace spindrop {
class Button;
class GameControl;
class GameObject;
class MainMenuController;
class Scene;
class Shop;
class SoundManager;
class Window;
}  // namespace spindrop

namespace spindrop::main_scene {

struct ShopPageParts {
  Window* window;
  Button* close;
  Shop* shop;
  MainMenuController* balance;  // the page's own star balance
};

// The shop page: the star balance, a scrolling grid of weapon buttons and the
// close control. `menuRecords` shows the balance on the menu, refreshed with
// every tap on a weapon.
ShopPageParts BuildShopPage(Scene& scene, GameObject& page, GameControl& control,
                            SoundManager& sound, MainMenuController& menuRecords);

}  // namespace spindrop::main_scene
