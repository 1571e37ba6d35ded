#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace spindrop {

class PrefStore;

// The figures of one run.
struct RunStats {
  std::int64_t frames = 0;
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint32_t seed = 0;
  std::string scene;

  double FramesPerSecond() const { return wallSeconds > 0.0 ? frames / wallSeconds : 0.0; }
};

// The end of a run told to people (the summary) and to tools (the JSON report).
class RunReport {
 public:
  // The run's figures and the run counters, then, when a game is open, how
  // it stands: score, best, level and stars, in the scene it ended in.
  static std::string Summary(const RunStats& stats);
  // frames, seconds, seed, scene, the run counters, the game's figures and the
  // whole preference store, in that order.
  static nlohmann::ordered_json Json(const RunStats& stats, const PrefStore& prefs);
};

}  // namespace spindrop
