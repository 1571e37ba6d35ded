#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace spindrop {

// The debug log: stderr and a log file in the data folder.
struct Debug {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
};

// Sets up the log sinks; called once by the program (tests log to stderr only).
// stderr shows warnings and errors when quiet, everything else otherwise; the
// file "spindrop.log" in the data folder (none when the folder is empty) keeps
// everything. Until it is called, the log goes to stderr.
void InitLogging(const std::string& dataFolder, bool quiet);

// While it lives, log lines are kept in memory instead of written out, so tests
// can check what was logged without filling the console.
class LogCapture {
 public:
  LogCapture();
  // The log goes back to where it went before.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines logged so far, each as "[level] message" (info, warning, error).
  const std::vector<std::string>& lines() const { return *lines_; }
  void Clear() { lines_->clear(); }

 private:
  std::shared_ptr<std::vector<std::string>> lines_;
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace spindrop
