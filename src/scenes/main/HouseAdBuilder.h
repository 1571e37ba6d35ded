#pragma once

namespace spindrop {
class Button;
class GameObject;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

struct HouseAd {
  GameObject* card;
  Button* close;
};

// The game's own advertisement card, over everything else on the canvas.
HouseAd BuildHouseAd(Scene& scene, GameObject& canvas);

}  // namespace spindrop::main_scene
