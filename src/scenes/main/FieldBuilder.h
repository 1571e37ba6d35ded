#pragma once

namespace spindrop {
class EnemySpawner;
class GameControl;
class GameObject;
class Scene;
class WeaponManager;
}  // namespace spindrop

namespace spindrop::main_scene {

struct Field {
  EnemySpawner* spawner;
  WeaponManager* launcher;
};

// The play field: the spawner and its templates, the attack, bottom and sweep
// lines, the launcher and the zone where weapons that flew past everything end.
Field BuildField(Scene& scene, GameObject& field, GameControl& control);

// The background behind the field, which turns to the boss's as a boss comes in.
void BuildBackground(Scene& scene, GameObject& layer);

// Top bar: level, score and pause; bottom bar, below the launcher: the stars of
// this game and the balances.
void BuildGamePlay(Scene& scene, GameObject& layer, GameControl& control, WeaponManager& launcher);

}  // namespace spindrop::main_scene
