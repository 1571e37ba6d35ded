/*
 * Puts one run's figures into text for people and into JSON for tools. Both forms take the figures
 * from the caller's RunStats but read the run counters and the game's report at the moment of the
 * call.
 */
#include "app/RunReport.h"

#include <cstdio>

#include "app/GameReport.h"
#include "platform/common/RunCounters.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {

namespace {

// The visit keeps each value's own type, so a number stays a number in the JSON.
nlohmann::ordered_json PrefsJson(const PrefStore& prefs) {
  auto json = nlohmann::ordered_json::object();
  for (const auto& entry : prefs.All())
    std::visit([&](const auto& value) { json[entry.key] = value; }, entry.value);
  return json;
}

}  // namespace

std::string RunReport::Summary(const RunStats& stats) {
  char figures[160];
  // Only the numbers go through the fixed buffer; the scene's name is joined as a string, so a
  // long one is not cut.
  std::snprintf(figures, sizeof figures, "%lld frames, %.2f s simulated in %.2f s (%.0f frames/s)",
                static_cast<long long>(stats.frames), stats.simulatedSeconds, stats.wallSeconds,
                stats.FramesPerSecond());
  std::string summary = "spindrop: " + std::string(figures) + ", scene \"" + stats.scene + "\"\n";
  summary += "counters:";
  if (RunCounters::All().empty()) summary += " none";
  for (const auto& [name, count] : RunCounters::All())
    summary += " " + name + "=" + std::to_string(count);
  return summary + "\n" + GameSummary(stats.scene);
}

nlohmann::ordered_json RunReport::Json(const RunStats& stats, const PrefStore& prefs) {
  // An ordered object keeps the order of insertion, so moving these lines moves the report's
  // fields.
  nlohmann::ordered_json json;
  json["frames"] = stats.frames;
  json["simulatedSeconds"] = stats.simulatedSeconds;
  json["wallSeconds"] = stats.wallSeconds;
  json["framesPerSecond"] = stats.FramesPerSecond();
  json["seed"] = stats.seed;
  json["scene"] = stats.scene;
  json["counters"] = RunCounters::All();
  json["game"] = GameReport();
  json["prefs"] = PrefsJson(prefs);
  return json;
}

}  // namespace spindrop
