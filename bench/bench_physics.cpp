// One physics step of a busy field: 300 trigger colliders, of which 50 move by
// their placement every step (as targets and weapons do) and 250 stand still
// (stars, obstacles, zones), with the moving ones crossing the still ones.
// And one step of 30 turning targets holding 10 stuck weapons each, the
// physics of the game's heaviest frame without the game; of one sinking
// target holding 6, as the main scene mostly has; and of a weapon in flight
// past those 30 targets standing still.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

// Counts heap allocations, to show that a step in steady state makes none.
// Out of line, or GCC sees malloc and free through them and calls them mismatched.
namespace {
long allocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace spindrop {
namespace {

constexpr int kStill = 250;
constexpr int kMoving = 50;
constexpr std::uint16_t kStillCategory = 0x0001;
constexpr std::uint16_t kMovingCategory = 0x0002;

class EnterCounter : public ComponentOf<EnterCounter> {
 public:
  void OnTriggerEnter2D(Collider2D&) override { ++*enters; }
  long* enters = nullptr;
};

EngineSettings BenchSettings() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  return settings;
}

class BusyField {
 public:
  // Moving colliders meet each other too unless filtered, as targets must not.
  explicit BusyField(bool filtered) {
    engine_.scenes().Register(0, "Bench", [](Scene&) {});
    engine_.scenes().LoadNow(0);
    Scene& scene = engine_.scenes().active();
    for (int i = 0; i < kStill; ++i) {
      GameObject& still = scene.CreateObject("Still");
      still.transform().SetPosition({-500.0f + 100.0f * (i % 10), -900.0f + 72.0f * (i / 10)});
      auto& box = still.AddComponent<BoxCollider2D>();
      box.SetSize({60.0f, 60.0f});
      box.SetTrigger(true);
      box.SetCategoryBits(kStillCategory);
      box.SetMaskBits(kMovingCategory);
      still.AddComponent<EnterCounter>().enters = &enters;
    }
    for (int i = 0; i < kMoving; ++i) {
      GameObject& moving = scene.CreateObject("Moving");
      moving.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
      auto& circle = moving.AddComponent<CircleCollider2D>();
      circle.SetRadius(40.0f);
      circle.SetTrigger(true);
      circle.SetCategoryBits(kMovingCategory);
      circle.SetMaskBits(filtered ? kStillCategory : 0xFFFF);
      moving.AddComponent<EnterCounter>().enters = &enters;
      moving_.push_back(&moving);
    }
    Advance();
    engine_.physics().Step(0.02f);
  }

  // Each moving collider runs round its own circle, 8 units a step.
  void Advance() {
    ++step_;
    for (int i = 0; i < kMoving; ++i) {
      const float angle = 0.02f * static_cast<float>(step_) + 0.7f * static_cast<float>(i);
      const Vec2 centre{-400.0f + 80.0f * (i % 10), -700.0f + 300.0f * (i / 10)};
      moving_[i]->transform().SetPosition(centre + Vec2{std::cos(angle), std::sin(angle)} * 400.0f);
      moving_[i]->transform().SetLocalRotation(angle * 57.3f);
    }
  }

  PhysicsWorld& world() { return engine_.physics(); }
  long enters = 0;

 private:
  Engine engine_{BenchSettings()};
  std::vector<GameObject*> moving_;
  int step_ = 0;
};

void StepBusyField(benchmark::State& state) {
  BusyField field(state.range(0) != 0);
  for (int i = 0; i < 1000; ++i) {  // let the buffers grow to their working size
    field.Advance();
    field.world().Step(0.02f);
  }
  field.enters = 0;
  const long allocationsBefore = allocations;
  for (auto _ : state) {
    field.Advance();
    field.world().Step(0.02f);
  }
  state.counters["allocs/step"] = benchmark::Counter(
      static_cast<double>(allocations - allocationsBefore), benchmark::Counter::kAvgIterations);
  state.counters["enters/step"] =
      benchmark::Counter(static_cast<double>(field.enters), benchmark::Counter::kAvgIterations);
  state.counters["colliders"] = field.world().colliderCount();
}
BENCHMARK(StepBusyField)->ArgName("filtered")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

constexpr int kTargets = 30;
constexpr int kWeaponsPerTarget = 10;
constexpr float kRim = 120.0f;
constexpr std::uint16_t kTargetBit = 0x0002;
constexpr std::uint16_t kBladeBit = 0x0010;
constexpr std::uint16_t kHandleBit = 0x0020;

template <class C>
C& AddTrigger(GameObject& object, std::uint16_t category, std::uint16_t mask) {
  C& collider = object.AddComponent<C>();
  collider.SetTrigger(true);
  collider.SetCategoryBits(category);
  collider.SetMaskBits(mask);
  return collider;
}

// As the game sticks a weapon: a static body on the target's holder, its
// blade in the rim and its handle, which other weapons must not hit, outside.
void StickWeapon(Scene& scene, GameObject& holder, float degrees) {
  GameObject& weapon = scene.CreateObject("Weapon", &holder.transform());
  weapon.transform().SetLocalPosition(Vec2{1.0f, 0.0f}.Rotated(degrees) * (kRim + 40.0f));
  weapon.transform().SetLocalRotation(degrees + 90.0f);
  weapon.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Static);
  AddTrigger<PolygonCollider2D>(weapon, kBladeBit, kTargetBit | kHandleBit)
      .SetPoints({{-14.0f, 0.0f}, {14.0f, 0.0f}, {14.0f, 68.0f}, {0.0f, 80.0f}, {-14.0f, 68.0f}});
  GameObject& handle = scene.CreateObject("Handle", &weapon.transform());
  handle.transform().SetLocalPosition({0.0f, -42.0f});
  AddTrigger<BoxCollider2D>(handle, kHandleBit, kBladeBit).SetSize({26.0f, 72.0f});
}

class TurningTargets {
 public:
  // Sinking targets go down by `sinkPerStep` and back up to where they started
  // every kStepsBetweenLifts steps.
  TurningTargets(int targets, int weaponsPerTarget, float sinkPerStep) : sinkPerStep_(sinkPerStep) {
    engine_.scenes().Register(0, "Bench", [](Scene&) {});
    engine_.scenes().LoadNow(0);
    Scene& scene = engine_.scenes().active();
    for (int i = 0; i < targets; ++i) {
      GameObject& target = scene.CreateObject("Target");
      target.transform().SetPosition({520.0f * (i % 6 - 2.5f), 520.0f * (i / 6)});
      target.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
      AddTrigger<CircleCollider2D>(target, kTargetBit, kBladeBit).SetRadius(kRim);
      GameObject& holder = scene.CreateObject("Weapons", &target.transform());
      for (int w = 0; w < weaponsPerTarget; ++w)
        StickWeapon(scene, holder,
                    360.0f / static_cast<float>(weaponsPerTarget) * static_cast<float>(w));
      targets_.push_back(&target);
    }
  }

  // Each target turns by its own speed, the odd ones the other way, and sinks.
  void Turn() {
    const bool lift = sinkPerStep_ > 0.0f && ++steps_ % kStepsBetweenLifts == 0;
    const Vec2 sink{0.0f, lift ? sinkPerStep_ * (kStepsBetweenLifts - 1) : -sinkPerStep_};
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      Transform& t = targets_[i]->transform();
      const float speed = 2.0f + 0.05f * static_cast<float>(i);
      t.SetLocalRotation(t.localRotation() + (i % 2 == 0 ? speed : -speed));
      if (sinkPerStep_ > 0.0f) t.SetPosition(t.position() + sink);
    }
  }

  // A weapon with its blade, flying at `velocity` (units per second) under no
  // gravity, as the game throws them.
  Rigidbody2D& Throw(Vec2 from, Vec2 velocity) {
    GameObject& weapon = engine_.scenes().active().CreateObject("Thrown");
    weapon.transform().SetPosition(from);
    auto& body = weapon.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetLinearDrag(0.0f);
    body.SetFreezeRotation(true);
    AddTrigger<BoxCollider2D>(weapon, kBladeBit, kTargetBit).SetSize({28.0f, 80.0f});
    body.SetVelocity(velocity);
    return body;
  }

  PhysicsWorld& world() { return engine_.physics(); }

 private:
  static constexpr int kStepsBetweenLifts = 500;
  Engine engine_{BenchSettings()};
  std::vector<GameObject*> targets_;
  float sinkPerStep_ = 0.0f;
  int steps_ = 0;
};

void StepTargets(benchmark::State& state, TurningTargets& field) {
  for (int i = 0; i < 200; ++i) {
    field.Turn();
    field.world().Step(0.02f);
  }
  for (auto _ : state) {
    field.Turn();
    field.world().Step(0.02f);
  }
  state.counters["colliders"] = field.world().colliderCount();
}

void StepTurningTargets(benchmark::State& state) {
  TurningTargets field(kTargets, kWeaponsPerTarget, 0.0f);
  StepTargets(state, field);
}
BENCHMARK(StepTurningTargets)->Unit(benchmark::kMicrosecond);

void StepOneSinkingTarget(benchmark::State& state) {
  TurningTargets field(1, 6, 1.5f);
  StepTargets(state, field);
}
BENCHMARK(StepOneSinkingTarget)->Unit(benchmark::kMicrosecond);

// The weapon goes up between two columns of targets and is put back at the
// bottom every 100 steps.
void StepFlightPastStillTargets(benchmark::State& state) {
  TurningTargets field(kTargets, kWeaponsPerTarget, 0.0f);
  const Vec2 start{0.0f, -400.0f};
  Rigidbody2D& weapon = field.Throw(start, {0.0f, 1500.0f});
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 100 == 0) weapon.transform().SetPosition(start);
    field.world().Step(0.02f);
  }
  state.counters["colliders"] = field.world().colliderCount();
}
BENCHMARK(StepFlightPastStillTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
