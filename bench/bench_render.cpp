// Drawing cost with SDL's software renderer at 540 x 960: a play field of 10
// turning targets holding 4 weapons each, under a HUD of 20 pictures and 15
// labels. Also the time from a fresh sprite library to the first drawn frame,
// when every picture of the scene is painted, and the time to paint every
// picture the game has at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "content/art/GameSprites.h"
#include "platform/Engine.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {
namespace {

// Every step advances by this fixed time however long the drawing took, so each run draws the same
// sequence of frames.
constexpr float kFrame = 1.0f / 30.0f;

class Spinner : public ComponentOf<Spinner> {
 public:
  explicit Spinner(float speed) : speed_(speed) {}
  void Update() override {
    // Speed is in degrees per second: at 90 and a frame of 1/30 s the body turns 3 degrees a
    // frame.
    transform().SetLocalRotation(transform().localRotation() + speed_ * Time::deltaTime());
  }

 private:
  float speed_;
};

// A score label that counts up now and then, as hits do.
class Counter : public ComponentOf<Counter> {
 public:
  void Update() override {
    // The text changes on every 30th frame only, to "1" at frame 30 and "2" at frame 60, so most
    // frames draw an unchanged label.
    if (++frames_ % 30 == 0) GetComponent<Text>()->text = std::to_string(frames_ / 30);
  }

 private:
  int frames_ = 0;
};

// The position is local to the parent; with a null parent the object is made without one. The
// image is returned so that a caller can still change it, as the HUD does with a colour.
Image& Picture(Scene& scene, Transform* parent, const std::string& sprite, Vec2 position, Vec2 size,
               float rotation = 0.0f) {
  GameObject& object = scene.CreateObject(sprite, parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(rotation);
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.size = size;
  return image;
}

Text& Label(Scene& scene, const std::string& text, Vec2 position, float fontSize, bool bold) {
  GameObject& object = scene.CreateObject("Label", nullptr);
  object.transform().SetLocalPosition(position);
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.bold = bold;
  // The box grows with the font: a size of 110 gets a height of 165, while the width stays 600 for
  // any text.
  label.size = {600.0f, fontSize * 1.5f};
  return label;
}

void BuildTargets(Scene& scene) {
  static constexpr std::array<const char*, 4> kKinds{"target_wood", "target_stone", "target_fruit",
                                                     "target_ice"};
  // Runs parallel to kKinds, so a kind added to one array needs its entry in the other, and the
  // modulus below must follow.
  static constexpr std::array<float, 4> kRadii{120.0f, 140.0f, 105.0f, 110.0f};
  for (int i = 0; i < 10; ++i) {
    const int kind = i % 4;
    // Three columns, filled row by row downwards. Target 5 is in column 2 of row 1, at (300, 270);
    // target 9 stands alone in the last row, at (-300, -390).
    const Vec2 at{-300.0f + 300.0f * static_cast<float>(i % 3),
                  600.0f - 330.0f * static_cast<float>(i / 3)};
    GameObject& body = scene.CreateObject("Target", nullptr);
    body.transform().SetLocalPosition(at);
    body.AddComponent<Spinner>(i % 2 == 0 ? 90.0f : -120.0f);
    Image& disc = body.AddComponent<Image>();
    disc.sprite = kKinds[kind];
    disc.size = {kRadii[kind] * 2.0f, kRadii[kind] * 2.0f};
    // Weapons stuck in the rim, blades inward.
    for (int w = 0; w < 4; ++w) {
      // Quarter turns apart, with a further 20 degrees for each target so that the targets don't
      // start alike: target 3 has its weapons at 60, 150, 240 and 330 degrees.
      const float angle = 90.0f * static_cast<float>(w) + 20.0f * static_cast<float>(i);
      // The centre of the 160-unit picture lies 40 beyond the rim, so its inner 40 units overlap
      // the disc. On wood, with a radius of 120, it reaches from 80 to 240 from the centre. Giving
      // the picture the same angle keeps it in line with the radius.
      const Vec2 rim = Vec2{0.0f, -(kRadii[kind] + 40.0f)}.Rotated(angle);
      // As a child of the body the weapon turns with it and needs no Spinner of its own. The
      // modulus keeps the name within weapon_0 to weapon_9: target 9 takes 9, 0, 1 and 2.
      Picture(scene, &body.transform(), "weapon_" + std::to_string((i + w) % 10), rim,
              {36.0f, 160.0f}, angle);
    }
  }
}

void BuildHud(Scene& scene) {
  Picture(scene, nullptr, "star", {250.0f, 880.0f}, {60.0f, 60.0f});
  Picture(scene, nullptr, "key", {250.0f, 810.0f}, {60.0f, 60.0f});
  Picture(scene, nullptr, "button", {470.0f, 860.0f}, {110.0f, 110.0f});
  // Centres run from -360 to 360 in steps of 144, which leaves 14 units between buttons 130 wide.
  for (int i = 0; i < 6; ++i)
    Picture(scene, nullptr, "button", {-360.0f + 144.0f * i, -860.0f}, {130.0f, 110.0f});
  for (int i = 0; i < 10; ++i)
    Picture(scene, nullptr, "weapon_" + std::to_string(i), {-450.0f + 100.0f * i, -700.0f},
            {36.0f, 160.0f});
  Picture(scene, nullptr, "", {0.0f, -420.0f}, {1080.0f, 4.0f}).color = {1, 1, 1, 0.18f};
  Label(scene, "0", {0.0f, 830.0f}, 110.0f, true).gameObject().AddComponent<Counter>();
  Label(scene, "LEVEL 3", {-420.0f, 860.0f}, 56.0f, true);
  Label(scene, "12", {300.0f, 880.0f}, 50.0f, false);
  Label(scene, "2", {300.0f, 810.0f}, 50.0f, false);
  Label(scene, "II", {470.0f, 860.0f}, 50.0f, true);
  static constexpr std::array<const char*, 6> kCaptions{"RESET", "RATE",  "MUSIC",
                                                        "SHOP",  "TASKS", "MORE"};
  // Uses the same position formula as the row of buttons above, so each caption sits on its
  // button; move both together.
  for (int i = 0; i < 6; ++i)
    Label(scene, kCaptions[i], {-360.0f + 144.0f * i, -860.0f}, 34.0f, true);
  for (int i = 0; i < 4; ++i)
    Label(scene, "BEST " + std::to_string(i * 10), {0, -560.0f - 40.0f * i}, 32.0f, false);
}

void BuildScene(Scene& scene) {
  Picture(scene, nullptr, "background", {}, {1080.0f, 1920.0f});
  BuildTargets(scene);
  BuildHud(scene);
}

// An engine drawing offscreen into a scene of the field and the HUD.
struct RenderedScene {
  RenderedScene() : engine(EngineSettings{.memoryPrefs = true}) {
    auto made = SdlRenderBackend::CreateOffscreen(GameSprites(), 540, 960);
    // Taken before the move below, which leaves the local pointer empty. The engine owns the
    // backend from then on, so this pointer is good only while the engine lives.
    backend = made.get();
    engine.SetRenderBackend(std::move(made));
    engine.scenes().Register(0, "Bench", BuildScene);
    engine.scenes().LoadNow(0);
  }
  Engine engine;
  SdlRenderBackend* backend;
};

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down: of
// 1500 values, 0.5 picks index 749 and 0.99 picks 1484, and a share of 1.0 gives the largest.
// There must be at least one value.
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_RenderFrame(benchmark::State& state) {
  RenderedScene scene;
  // Two simulated seconds, in which the counting label also changes twice.
  for (int i = 0; i < 60; ++i) scene.engine.Step(kFrame);  // everything painted
  std::vector<double> frames;
  for (auto _ : state) {
    // Each frame is timed separately because the framework's own figure is a mean over all
    // iterations, which would hide the slow frames that p99 shows.
    const auto start = std::chrono::steady_clock::now();
    scene.engine.Step(kFrame);
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
}
// The fixed count gives the 99th percentile something to stand on: 15 of the 1500 samples lie
// above it. It covers 50 simulated seconds.
BENCHMARK(BM_RenderFrame)->Iterations(1500)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    // The clock starts before the scene is built, so the engine, the backend and the scene load
    // all count. The sample is taken before the scene is destroyed, so teardown is in the
    // framework's time but not in these figures.
    const auto start = std::chrono::steady_clock::now();
    RenderedScene scene;
    scene.engine.Step(kFrame);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    state.counters["pictures"] = scene.backend->sprites().paintedCount();
  }
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.counters["max_ms"] = Percentile(times, 1.0);
}
// With eight samples the median is the fourth smallest.
BENCHMARK(BM_FirstFrame)->Iterations(8)->Unit(benchmark::kMillisecond);

// Every picture of the game at the size it shows in a 540 x 960 output (range
// 1: 1080 x 1920), textures included.
void BM_PaintEverything(benchmark::State& state) {
  struct Named {
    std::string name;
    Vec2 size;
  };
  // Sizes are in world units. The button is listed once for each of three sizes, since a size is
  // part of every request to the library.
  std::vector<Named> pictures = {{"target_wood", {240, 240}},
                                 {"target_stone", {280, 280}},
                                 {"target_fruit", {210, 210}},
                                 {"target_ice", {220, 220}},
                                 {"boss_1", {380, 380}},
                                 {"boss_2", {360, 360}},
                                 {"miniboss", {330, 330}},
                                 {"mini_target", {160, 160}},
                                 {"obstacle", {40, 36}},
                                 {"star", {48, 48}},
                                 {"key", {52, 52}},
                                 {"background", {1080, 1920}},
                                 {"background_boss", {1080, 1920}},
                                 {"panel", {920, 1180}},
                                 {"button", {620, 190}},
                                 {"button", {300, 120}},
                                 {"button", {110, 110}}};
  // All twelve weapons, two more than the drawn scene uses. With the 17 entries above and the 16
  // pieces below the list comes to 45.
  for (int n = 0; n < 12; ++n) pictures.push_back({"weapon_" + std::to_string(n), {36, 160}});
  for (const char* disc : {"target_wood", "target_stone", "target_fruit", "target_ice"})
    for (int n = 0; n < 4; ++n)
      pictures.push_back({std::string(disc) + "_piece_" + std::to_string(n), {120, 120}});
  // At 0.5 the background of 1080 x 1920 units is asked for at 540 x 960 pixels; at 1.0 a unit is
  // a pixel.
  const float pixelsPerUnit = state.range(0) == 1 ? 1.0f : 0.5f;
  std::vector<double> times;
  for (auto _ : state) {
    // A new backend for each pass starts with an empty sprite library; a reused one could answer
    // from pictures already painted. Its creation is left out of the samples by starting the clock
    // after it.
    auto backend = SdlRenderBackend::CreateOffscreen(GameSprites());
    const auto start = std::chrono::steady_clock::now();
    for (const Named& picture : pictures)
      benchmark::DoNotOptimize(
          backend->sprites().Find(picture.name, picture.size, pixelsPerUnit, 1.0f));
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // Counts the requests in the list, unlike the first-frame benchmark, which reports what the
  // library says it painted.
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.SetLabel(state.range(0) == 1 ? "1080x1920" : "540x960");
}
BENCHMARK(BM_PaintEverything)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
