#pragma once

#include "scenes/main/PanelStyle.h"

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
  Button* weapons;
  ButtonManager* buttons;  // the sound switches, which the pause panel shares
  EscapeDialog confirmReset;
  EscapeDialog confirmResetAll;
};

// Settings: sound switches, the way to the shop's weapon choice, social links
// and the progress resets, each behind a confirmation, away from the menu's
// own buttons so that no stray tap resets.
Settings BuildSettings(Scene& scene, GameObject& panel, GameControl& control, SoundManager& sound);

// The weapon entry closes the settings and opens the shop.
void LinkSettingsToShop(const Settings& settings, Window& shop, SoundManager& sound);

}  // namespace spindrop::main_scene
