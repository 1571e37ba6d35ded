#pragma once

#include "scenes/main/MainSceneValues.h"

namespace spindrop {

class GameObject;
class Scene;

// Builds the template of one target unit: a root with MovingEnemy; under it
// the body (Enemy, picture, two trigger circles, kinematic body) whose
// children are the obstacles (0), the stars (1), the weapon holder (2), the key
// (3) and the two direction hints (4, 5); then the broken target with its
// pieces and the health label.
GameObject& BuildTargetTemplate(Scene& scene, const main_scene::TargetKind& kind);

}  // namespace spindrop
