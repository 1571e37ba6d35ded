#pragma once

namespace spindrop {

class Scene;
class SceneManager;

// The mini shooter field.
void BuildMiniShooterScene(Scene& scene);
// The mini shooter on its own, as build index 0.
void RegisterMiniShooterScenes(SceneManager& scenes);

}  // namespace spindrop
