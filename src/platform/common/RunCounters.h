#pragma once

#include <map>
#include <string>
#include <string_view>

namespace spindrop {

// Named event counts of this run (throws, hits, games lost, ...) for the run
// report. Process-wide, like the log: counting never changes play.
struct RunCounters {
  static void Add(std::string_view name, int amount = 1);
  static int Get(std::string_view name);
  static const std::map<std::string, int, std::less<>>& All();
  static void Reset();
};

}  // namespace spindrop
