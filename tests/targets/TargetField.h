#pragma once

#include <cstdint>
#include <functional>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "targets/Enemy.h"
#include "targets/Enemy_Setup.h"

namespace spindrop {

class BackgroundManager;
class EnemyDestroyer;
class EnemySpawner;
class GameControl;
class Image;
class MovingEnemy;
class WeaponManager;

// A small headless play field with real components: the game controller, the
// attack line, the spawner with an ordinary and a boss unit template, the
// launcher, the backgrounds, the bottom line and the sweep zone. One frame has
// run when it is built, so every component has started and play is allowed.
class TargetField {
 public:
  static constexpr float kAttackLineY = -300.0f;
  static constexpr float kSpawnerY = 800.0f;
  static constexpr float kBottomLineY = -900.0f;
  static constexpr float kSweepZoneY = 2000.0f;  // far from the line units spawn on
  static constexpr int kObstacleSlots = 4;
  static constexpr int kCoinSlots = 6;

  struct Options {
    std::uint32_t seed = 7;
    bool demo = false;
    // Runs on each unit template after it is built: the template's own values.
    std::function<void(Enemy& body, MovingEnemy& unit)> configureTemplate = nullptr;
  };

  explicit TargetField(Options options);
  TargetField() : TargetField(Options{}) {}

  // A copy of a template under the spawner, its root at the given world
  // height; it starts (draws itself) in the next frame.
  GameObject& MakeUnit(float worldY = 0.0f, bool boss = false);
  // MakeUnit, then one frame so that the unit has started.
  GameObject& MakeStartedUnit(float worldY = 0.0f, bool boss = false);

  void Frames(int count);
  void RunFor(float seconds) { engine.RunFor(seconds); }
  // Shows or hides the pause panel; the controller restores play next frame
  // once no blocking panel is shown.
  void SetPaused(bool paused);

  static Enemy& BodyOf(GameObject& unit);
  static MovingEnemy& UnitOf(GameObject& unit);
  static int ShownCount(const std::vector<Ref<GameObject>>& objects);

  Engine engine;
  GameControl* control = nullptr;
  EnemySpawner* spawner = nullptr;
  WeaponManager* launcher = nullptr;
  BackgroundManager* backgrounds = nullptr;
  GameObject* attackLine = nullptr;
  EnemyDestroyer* bottomLine = nullptr;
  EnemyDestroyer* sweepZone = nullptr;
  GameObject* unitTemplate = nullptr;
  GameObject* bossTemplate = nullptr;
  GameObject* miniBossTemplate = nullptr;

 private:
  void Build(Scene& scene, const Options& options);
  GameObject& BuildUnitTemplate(Scene& scene, const char* name);
  EnemyDestroyer& BuildZone(Scene& scene, const char* name, float y, bool isDestoyer);
};

}  // namespace spindrop
