#pragma once

#include "scenes/main/PanelStyle.h"

namespace spindrop {
class Button;
class ButtonManager;
class EnemySpawner;
class GameControl;
class SoundManager;
class GameObject;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Layers;

// The lose panel: the score, a new best level, and the ways to go on; the
// continues sit under a "second chance" heading, whose component the continue
// controls also call.
void BuildLosePanel(Scene& scene, GameObject& panel, GameControl& control);

// The pause panel: its resume button and its leave question, each closed by
// Escape through the button named here.
struct PausePanel {
  Button* resume;
  EscapeDialog leave;  // leaving for the menu asks first
  EscapeDialog quit;   // so does closing the window during a game
};
PausePanel BuildPausePanel(Scene& scene, GameObject& panel, GameControl& control,
                           EnemySpawner& spawner, ButtonManager& buttons, SoundManager& sound,
                           bool withDemoTools);

// The window after a boss: the stars of the game, kept or doubled.
void BuildAfterBossWindow(Scene& scene, GameObject& panel, GameControl& control);

// The coming-soon window, the boss banner and the no-connection screen.
void BuildNotices(Scene& scene, const Layers& layers, GameControl& control);

// The in-game notice of a new reward or weapon: it slides down from above the
// canvas into the top bar and takes no taps, so the pause button under it
// still works.
void BuildInGameNotice(Scene& scene, GameObject& notice);

// The demo's closing screens, wired only when the scene runs as a demo.
void BuildDemoWindows(Scene& scene, const Layers& layers, GameControl& control);

}  // namespace spindrop::main_scene
