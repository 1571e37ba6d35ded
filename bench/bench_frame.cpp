// One frame of a scene of 1,000 objects, each turning in Update and holding a
// routine that waits: the engine's own cost per frame, without game code.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace spindrop {
namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 30.0f;

class Spinner : public ComponentOf<Spinner> {
 public:
  explicit Spinner(bool waitUntil) : waitUntil_(waitUntil) {}
  void Start() override { StartCoroutine(waitUntil_ ? WaitForFlag() : WaitLong()); }
  void Update() override {
    transform().SetLocalRotation(transform().localRotation() + 90.0f * Time::deltaTime());
  }
  Routine WaitLong() { co_await WaitForSeconds{1.0e6f}; }
  Routine WaitForFlag() {
    co_await WaitUntil{[this] { return done_; }};
  }

 private:
  bool waitUntil_;
  bool done_ = false;
};

// range(0): 0 = each routine waits for seconds, 1 = each waits for a condition.
void BM_Frame(benchmark::State& state) {
  const bool waitUntil = state.range(0) == 1;
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  engine.scenes().Register(0, "Bench", [waitUntil](Scene& scene) {
    for (int i = 0; i < kObjects; ++i)
      scene.CreateObject("Object " + std::to_string(i)).AddComponent<Spinner>(waitUntil);
  });
  engine.scenes().LoadNow(0);
  engine.Step(kFrame);  // the Starts, which start the routines
  for (auto _ : state) engine.Step(kFrame);
  state.SetLabel(waitUntil ? "WaitUntil" : "WaitForSeconds");
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
