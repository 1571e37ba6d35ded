#pragma once

namespace spindrop {
class GameObject;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

// The objects of the canvas, made empty first so that they draw (and take
// taps) in this order, back to front.
struct Layers {
  GameObject* canvas;
  GameObject* background;
  GameObject* field;
  GameObject* controller;
  GameObject* gamePlay;
  GameObject* menu;
  GameObject* settings;
  GameObject* shop;
  GameObject* tasks;
  GameObject* losePanel;
  GameObject* pausePanel;
  GameObject* afterBoss;
  GameObject* comingSoon;
  GameObject* demoLose;
  GameObject* playNow;
  GameObject* bossText;
  GameObject* notice;
  GameObject* noInternet;
};

Layers MakeLayers(Scene& scene);

}  // namespace spindrop::main_scene
