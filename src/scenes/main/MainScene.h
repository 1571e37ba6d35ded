#pragma once

#include "scenes/SceneCatalog.h"

namespace spindrop {

class Scene;

// The main scene (build index 0, "Main Menu"): the menu and the play field.
void BuildMainScene(Scene& scene, const SceneOptions& options);

}  // namespace spindrop
