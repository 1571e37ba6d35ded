// Recordings of the seeded ten-minute autoplay run: what writing one costs
// the run, how fast one is read, and how fast it plays again headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "SeededAutoplay.h"
#include "app/HeadlessRunner.h"
#include "app/Recording.h"
#include "app/RecordingReader.h"

namespace spindrop {
namespace {

// Length of the simulated run in seconds; it also turns the file size into a rate per minute
// below.
constexpr double kSeconds = 600.0;

std::string RecordingPath() {
  return (std::filesystem::temp_directory_path() / "spindrop-bench-replay.rec").string();
}

LaunchOptions TenMinutes() {
  LaunchOptions options = SeededAutoplay();
  options.seconds = kSeconds;
  return options;
}

// Plays the whole run headless and leaves the recording at RecordingPath(). The text output goes
// to local streams and is dropped with them.
void Record() {
  LaunchOptions options = TenMinutes();
  options.recordPath = RecordingPath();
  std::ostringstream out, err;
  HeadlessRunner(options, out, err).Run();
}

void BM_RecordTenMinuteAutoplay(benchmark::State& state) {
  for (auto _ : state) Record();
  // The size is read after the timed loop. The run lasts 10 minutes, so a file of 1,024,000 bytes
  // gives 1000 KB / 10 = 100 KB per minute.
  const auto bytes = static_cast<double>(std::filesystem::file_size(RecordingPath()));
  state.counters["KB_per_minute"] = bytes / 1024.0 / (kSeconds / 60.0);
}
BENCHMARK(BM_RecordTenMinuteAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadTenMinuteRecording(benchmark::State& state) {
  // Recorded before the loop, so writing is not timed and this benchmark can run without the
  // others.
  Record();
  for (auto _ : state) benchmark::DoNotOptimize(RecordingReader::Read(RecordingPath()));
}
BENCHMARK(BM_ReadTenMinuteRecording)->Unit(benchmark::kMillisecond);

void BM_ReplayTenMinuteRecording(benchmark::State& state) {
  Record();
  // std::get throws if the reader gave back anything but a Recording, so a failed read ends the
  // benchmark here instead of timing an empty replay.
  const auto recording = std::make_shared<const Recording>(
      std::get<Recording>(RecordingReader::Read(RecordingPath())));
  for (auto _ : state) {
    LaunchOptions options = SeededAutoplay();
    recording->run.ApplyTo(options);
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err);
    runner.SetReplay(recording);
    runner.Run();
    // Set inside the loop because the runner is gone once the pass ends.
    state.counters["frames_per_second"] = runner.stats().FramesPerSecond();
  }
}
BENCHMARK(BM_ReplayTenMinuteRecording)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
