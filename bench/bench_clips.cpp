// Synthesis of the game's sounds, which the audio backend does at start-up.
// Goal: every clip together under 300 ms in Release; the effects alone well
// under a frame's worth of start-up time each.
#include <benchmark/benchmark.h>

#include <string>

#include "content/sound/GameClips.h"
#include "platform/audio/ClipLibrary.h"

namespace {

void BM_MakeEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    spindrop::ClipLibrary library(spindrop::GameClips());
    library.MakeAll();
    benchmark::DoNotOptimize(library.Get("music_boss").data());
  }
  state.SetLabel("all 17 clips");
}
BENCHMARK(BM_MakeEveryClip)->Unit(benchmark::kMillisecond);

void BM_MakeClip(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    spindrop::ClipLibrary library(spindrop::GameClips());
    benchmark::DoNotOptimize(library.Get(name).data());
  }
}
BENCHMARK_CAPTURE(BM_MakeClip, music_menu, std::string("music_menu"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, music_play, std::string("music_play"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, music_boss, std::string("music_boss"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, boss_presentation, std::string("boss_presentation"))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
