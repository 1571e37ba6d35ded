#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/WindowDrawing.h"
#include "platform/services/Application.h"
#include "scenes/SceneCatalog.h"

namespace spindrop {

// What the command line asked for.
struct LaunchOptions {
  bool headless = false;
  std::uint32_t seed = 1;
  std::string dataDir;
  // Run limits in simulated time; without either a headless run lasts kDefaultSeconds.
  std::optional<double> seconds;
  std::optional<std::int64_t> frames;
  bool autoplay = false;
  std::string scriptPath;
  std::string screenshotDir;
  std::string reportPath;
  SceneList sceneList = SceneList::Game;
  SceneOptions sceneOptions;
  std::optional<NetworkReachability> network;
  bool quiet = false;
  // How a window is drawn; a headless run always draws in software.
  WindowDrawing windowDrawing = WindowDrawing::Automatic;
  // Prints the scheduled notifications and exits.
  bool listNotifications = false;
  // Write the clips here and exit instead of running the game.
  std::string exportClipsDir;
  // Keeps preferences in memory (tests only, no flag).
  bool memoryPrefs = false;

  // The balance report: games to play (none: an ordinary run) and how well
  // the autoplayer plays, 1 being its best.
  int balanceGames = 0;
  float botSkill = 1.0f;

  // Replays: write the run to a recording, or play one again, with pictures
  // of the frames given.
  std::string recordPath;
  std::string replayPath;
  std::vector<std::int64_t> shots;
  // Whether due notifications may go to the desktop; unset: when a window is
  // open (a replay sets it as the recorded run had it).
  std::optional<bool> desktopNotifications;
  bool DesktopNotifications() const { return desktopNotifications.value_or(!headless); }

  static constexpr double kDefaultSeconds = 60.0;
};

// The outcome of reading the command line: options to run with, or a code to
// stop with and the text to print (the help, or one line naming the bad flag).
struct CommandLine {
  std::optional<LaunchOptions> options;
  int exitCode = 0;
  std::string output;

  static CommandLine Parse(int argc, const char* const argv[]);
};

}  // namespace spindrop
