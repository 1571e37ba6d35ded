// One record appended to a service's outbox, as the game sends on every
// destroyed target and every game started or lost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/services/EventLogFile.h"

namespace {

void BM_OutboxAppend(benchmark::State& state) {
  const std::string folder = "/tmp/spindrop-bench-outbox-" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  {
    spindrop::EngineSettings settings;
    settings.memoryPrefs = true;
    settings.dataDir = folder;
    spindrop::Engine engine(settings);
    spindrop::EventLogFile outbox("analytics-events.jsonl");
    for (auto _ : state) outbox.Append("events", {{"event", "enemy_10_destroyed"}});
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OutboxAppend)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
