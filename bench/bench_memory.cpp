// Resident memory of a headless autoplay game over simulated hours: it should
// stay flat however long the game runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "SeededAutoplay.h"
#include "app/HeadlessRunner.h"

namespace spindrop {
namespace {

constexpr int kFramesPerHour = 30 * 3600;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// The first hour settles the caches; the growth is measured over the hours after it.
void BM_ResidentMemoryOverSimulatedHours(benchmark::State& state) {
  const int hours = static_cast<int>(state.range(0));
  for (auto _ : state) {
    LaunchOptions options = SeededAutoplay();
    options.frames = 1;
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err);
    runner.Run();  // loads the scene and plays the first frame
    double afterFirstHour = 0.0;
    for (int hour = 1; hour <= hours; ++hour) {
      for (int frame = 0; frame < kFramesPerHour; ++frame) runner.StepFrame();
      if (hour == 1) afterFirstHour = ResidentMegabytes();
    }
    const double atEnd = ResidentMegabytes();
    state.counters["residentMB"] = atEnd;
    state.counters["growthMBPerHour"] = (atEnd - afterFirstHour) / (hours - 1);
  }
}
BENCHMARK(BM_ResidentMemoryOverSimulatedHours)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
