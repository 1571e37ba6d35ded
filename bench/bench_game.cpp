// The main scene's frame under load (30 targets holding weapons, turning, and
// sinking or not), and the seeded ten-minute autoplay run.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "SeededAutoplay.h"
#include "app/HeadlessRunner.h"
#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "scenes/SceneCatalog.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

constexpr int kColumns = 6;
constexpr float kColumnStep = 520.0f;
// World heights of the rows: clear of the bottom line and of the weapon zone.
constexpr float kRows[] = {-100.0f, 420.0f, 940.0f, 2100.0f, 2620.0f};

EngineSettings BenchSettings() {
  EngineSettings settings;
  settings.seed = 1;
  settings.memoryPrefs = true;
  settings.network = NetworkReachability::ReachableViaLocalAreaNetwork;
  return settings;
}

// Sticks a weapon into the body's holder at the given angle, as a hit leaves it.
void Stick(const WeaponManager& launcher, Enemy& enemy, float degrees, float rim) {
  GameObject& weapon = Instantiate(*launcher.weaponPrefabs, &enemy.weaponsIn->transform());
  const Vec2 outward = Vec2{1.0f, 0.0f}.Rotated(degrees);
  weapon.transform().SetLocalPosition(outward * (rim + 40.0f));
  weapon.transform().SetLocalRotation(degrees + 90.0f);  // tip towards the centre
  Weapon& component = *weapon.GetComponent<Weapon>();
  component._isConnect = true;
  component.weaponObstacle->SetActive(true);
  component._physicsBody->SetBodyType(Rigidbody2D::BodyType::Static);
  component.polygonCollider_->SetEnabled(true);
}

// 30 turning targets, each holding the given number of stuck weapons, spread
// over the world so that none touches another; they sink at their own speed
// unless told to stand. Obstacles and stars are cleared once the targets have
// drawn theirs, so that no stuck weapon stands on one.
std::vector<GameObject*> FillField(Engine& engine, EnemySpawner& spawner,
                                   const WeaponManager& launcher, int weaponsPerTarget,
                                   bool sinking) {
  std::vector<GameObject*> units;
  std::vector<Enemy*> targets;
  const float spawnerY = spawner.transform().position().y;
  int kind = 0;
  for (float row : kRows) {
    for (int column = 0; column < kColumns; ++column) {
      const GameObject& prefab = *spawner.enemyPrefabs_[kind++ % spawner.enemyPrefabs_.size()];
      GameObject& unit = Instantiate(prefab, &spawner.transform());
      const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * kColumnStep;
      unit.transform().SetLocalPosition({x, row - spawnerY});
      if (!sinking) unit.GetComponent<MovingEnemy>()->moveXSpeed_ = 0.0f;
      units.push_back(&unit);
      targets.push_back(unit.GetComponent<MovingEnemy>()->mainEnemy_->GetComponent<Enemy>());
    }
  }
  engine.StepFixed();
  for (Enemy* enemy : targets) {
    enemy->HideAll();
    const float rim = enemy->gameObject().GetComponent<CircleCollider2D>()->radius();
    for (int i = 0; i < weaponsPerTarget; ++i)
      Stick(launcher, *enemy, 360.0f / static_cast<float>(weaponsPerTarget) * static_cast<float>(i),
            rim);
  }
  return units;
}

// The main scene in play with the field above, its frames timed.
class FullField {
 public:
  FullField(int weaponsPerTarget, bool sinking) : engine_(BenchSettings()) {
    RegisterScenes(engine_.scenes(), SceneList::Game, {});
    engine_.scenes().LoadNow(0);
    engine_.StepFixed();
    control_ = FindObjectOfType<GameControl>();
    EnemySpawner& spawner = *FindObjectOfType<EnemySpawner>();
    control_->GetStart(true);
    spawner.SetIsMiniBossTime_(true);  // no more units of its own
    engine_.RunFor(1.0f);
    spawner.DestroyAllSimpleEnemy();
    for (GameObject* unit :
         FillField(engine_, spawner, *FindObjectOfType<WeaponManager>(), weaponsPerTarget, sinking))
      units_.push_back({unit, unit->transform().localPosition()});
    engine_.RunFor(1.0f);  // everything awake and in the world
    Lift();
  }

  void Run(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
      engine_.StepFixed();
      // Sinking units go back up now and then, long before the bottom line;
      // the frame that takes in the jump of every collider is not counted.
      if (++frames % kFramesBetweenLifts != 0) continue;
      state.PauseTiming();
      Lift();
      engine_.StepFixed();
      state.ResumeTiming();
    }
    // Play went on throughout: nothing failed and nothing reached the bottom.
    state.counters["canPlay"] = control_->CanPlay() ? 1 : 0;
    state.counters["weapons"] = static_cast<double>(FindObjectsOfType<Weapon>().size());
  }

 private:
  struct Unit {
    Ref<GameObject> object;
    Vec2 start;
  };
  // Back to where it was placed, everything it holds with it.
  void Lift() {
    for (Unit& unit : units_)
      if (unit.object) unit.object->transform().SetLocalPosition(unit.start);
  }

  static constexpr int kFramesBetweenLifts = 15;
  Engine engine_;
  GameControl* control_ = nullptr;
  std::vector<Unit> units_;
};

void BM_FrameWith30TargetsHolding10Weapons(benchmark::State& state) {
  FullField(10, /*sinking=*/false).Run(state);
}
BENCHMARK(BM_FrameWith30TargetsHolding10Weapons)->Unit(benchmark::kMicrosecond);

// range(0): weapons in every target; the time per frame should grow in step with it.
void BM_FrameWith30SinkingTargets(benchmark::State& state) {
  FullField(static_cast<int>(state.range(0)), /*sinking=*/true).Run(state);
}
BENCHMARK(BM_FrameWith30SinkingTargets)
    ->ArgName("weapons")
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

void BM_SeededTenMinuteAutoplay(benchmark::State& state) {
  for (auto _ : state) {
    LaunchOptions options = SeededAutoplay();
    options.seconds = 600.0;
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err);
    runner.Run();
    state.counters["bosses"] = runner.engine().prefs().GetInt("TotalBossDestroyed");
  }
}
BENCHMARK(BM_SeededTenMinuteAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
