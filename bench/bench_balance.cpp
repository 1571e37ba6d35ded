// The balance report's own figure: games a second for --balance 100 of
// ten-minute games, at the planner's best and at a clumsy player's skill.
#include <benchmark/benchmark.h>

#include <sstream>

#include "SeededAutoplay.h"
#include "app/BalanceRunner.h"

namespace spindrop {
namespace {

constexpr int kGames = 100;

void BM_BalanceOf100TenMinuteGames(benchmark::State& state) {
  const float skill = static_cast<float>(state.range(0)) / 100.0f;
  for (auto _ : state) {
    LaunchOptions options = SeededAutoplay();
    options.balanceGames = kGames;
    options.seconds = BalanceRunner::kDefaultGameSeconds;
    options.botSkill = skill;
    std::ostringstream out, err;
    const BalanceReport report = BalanceRunner(options, out, err).PlayGames();
    state.counters["gamesPerSecond"] = report.Json()["gamesPerSecond"].get<double>();
    state.counters["medianScore"] = report.Json()["score"]["median"].get<double>();
  }
}
// The skill in hundredths.
BENCHMARK(BM_BalanceOf100TenMinuteGames)
    ->Arg(100)
    ->Arg(30)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace spindrop

BENCHMARK_MAIN();
