#pragma once

namespace spindrop {

class Scene;

// The loading scene (build index 1, "Game"): the controller shows its loading
// window for a second; the button under it opens the main scene.
void BuildLoadingScene(Scene& scene);

}  // namespace spindrop
