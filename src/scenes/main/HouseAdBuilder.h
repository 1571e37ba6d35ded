#pragma once

namespace spindrop {
class GameObject;
class Scene;
}  // namespace spindrop

namespace spindrop::main_scene {

// The game's own advertisement card, over everything else on the canvas.
void BuildHouseAd(Scene& scene, GameObject& canvas);

}  // namespace spindrop::main_scene
