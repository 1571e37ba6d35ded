#include "app/Program.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/HeadlessRunner.h"
#include "app/LaunchOptions.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace spindrop {

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// The windowed game is not built yet: every run is headless for now.
void FallBackToHeadless(LaunchOptions& options, std::ostream& out) {
  if (!options.quiet)
    out << (HasDisplay() ? "spindrop: the window is not available yet, running headless\n"
                         : "spindrop: no display found, running headless\n");
  options.headless = true;
}

// Settles the data folder and makes it; false (with one line) when it cannot be.
bool PrepareDataFolder(LaunchOptions& options, std::ostream& err) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (!error && !std::filesystem::is_directory(options.dataDir, error))
    error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return true;
  err << "spindrop: cannot use data folder " << options.dataDir << ": " << error.message() << "\n";
  return false;
}

}  // namespace

int RunProgram(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
  CommandLine commandLine = CommandLine::Parse(argc, argv);
  if (!commandLine.options) {
    (commandLine.exitCode ? err : out) << commandLine.output;
    return commandLine.exitCode;
  }
  LaunchOptions& options = *commandLine.options;
  if (!options.headless) FallBackToHeadless(options, out);
  if (!PrepareDataFolder(options, err)) return 1;
  InitLogging(options.dataDir, options.quiet);
  try {
    HeadlessRunner runner(options, out, err);
    return runner.Run();
  } catch (const std::exception& error) {
    err << "spindrop: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace spindrop
