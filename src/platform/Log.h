#pragma once

#include <string>
#include <string_view>

namespace spindrop {

// The debug log: stderr and a log file in the data folder.
struct Debug {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
};

// Sets up the log sinks; called once by the program (tests log to stderr only).
void InitLogging(const std::string& dataFolder, bool quiet);

}  // namespace spindrop
