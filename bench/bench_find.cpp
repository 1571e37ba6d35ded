// Finding components by type in the main scene during play (about 430 live
// components of some 60 classes): one class that has a few live components,
// one of a single component, a base class of three, and GetComponent on an
// object of several components.
#include <benchmark/benchmark.h>

#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "scenes/SceneCatalog.h"
#include "targets/Enemy.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

// The main scene, a few seconds into a game.
class PlayingScene {
 public:
  PlayingScene() : engine_(Settings()) {
    RegisterScenes(engine_.scenes(), SceneList::Game, {});
    engine_.scenes().LoadNow(0);
    engine_.StepFixed();
    FindObjectOfType<GameControl>()->GetStart(true);
    engine_.RunFor(3.0f);
  }
  int components() { return static_cast<int>(FindObjectsOfType<Component>(true).size()); }

 private:
  static EngineSettings Settings() {
    EngineSettings settings;
    settings.seed = 1;
    settings.memoryPrefs = true;
    settings.network = NetworkReachability::ReachableViaLocalAreaNetwork;
    return settings;
  }
  Engine engine_;
};

template <class Find>
void Run(benchmark::State& state, Find find) {
  PlayingScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(find());
  state.counters["components"] = scene.components();
}

void BM_FindObjectsOfAClassWithAFew(benchmark::State& state) {
  Run(state, [] { return FindObjectsOfType<Enemy>(); });
}
BENCHMARK(BM_FindObjectsOfAClassWithAFew);

void BM_FindObjectOfTheOneController(benchmark::State& state) {
  Run(state, [] { return FindObjectOfType<GameControl>(); });
}
BENCHMARK(BM_FindObjectOfTheOneController);

void BM_FindObjectsOfABaseClass(benchmark::State& state) {
  Run(state, [] { return FindObjectsOfType<Collider2D>(); });
}
BENCHMARK(BM_FindObjectsOfABaseClass);

void BM_GetComponentOnAWeapon(benchmark::State& state) {
  PlayingScene scene;
  const GameObject& weapon = *FindObjectOfType<WeaponManager>()->_weaponInScene;
  for (auto _ : state) benchmark::DoNotOptimize(weapon.GetComponent<Weapon>());
}
BENCHMARK(BM_GetComponentOnAWeapon);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
