// One committed write to the SQLite preference store, as the game makes on
// every counted hit. Goal: under 30 µs median. Also a read, and the making of
// a new store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/storage/SqlitePrefStore.h"

namespace {

std::string BenchFile() {
  // The process id in the name keeps two runs at the same time off each other's database.
  return "/tmp/spindrop-bench-prefs-" + std::to_string(::getpid()) + ".db";
}

void RemoveDatabase(const std::string& path) {
  // SQLite keeps the -wal and -shm files beside the database in write-ahead mode. Removing a file
  // that is absent merely fails, and the result is ignored.
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

void BM_SqliteSetInt(benchmark::State& state) {
  const std::string path = BenchFile();
  RemoveDatabase(path);
  {
    // The inner block destroys the store before its files are removed.
    spindrop::SqlitePrefStore store(path);
    std::int32_t hits = 0;
    for (auto _ : state) store.SetInt("CurrentHits", ++hits);
  }
  RemoveDatabase(path);
}
// The goal is read from the median of these nine repetitions.
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

void BM_SqliteGetInt(benchmark::State& state) {
  const std::string path = BenchFile();
  RemoveDatabase(path);
  {
    spindrop::SqlitePrefStore store(path);
    // Gives the timed reads a stored value to find.
    store.SetInt("TotalStars", 42);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("TotalStars"));
  }
  RemoveDatabase(path);
}
BENCHMARK(BM_SqliteGetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

// A store made in a fresh data folder, as a first start makes it, and closed.
void BM_SqliteOpenNew(benchmark::State& state) {
  const std::string path = BenchFile();
  for (auto _ : state) {
    RemoveDatabase(path);
    spindrop::SqlitePrefStore store(path);
  }
  RemoveDatabase(path);
}
BENCHMARK(BM_SqliteOpenNew)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
