#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <random>

namespace spindrop {

namespace {

// Flags whose values need a step between CLI11 and LaunchOptions.
struct RawFlags {
  double seconds = 0.0;
  std::int64_t frames = 0;
  std::string scene = "main";
  std::string network;
  bool timedRewards = false;
};

const CLI::Validator kAboveZero(
    [](std::string& value) {
      double number = 0.0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      const bool valid = error == std::errc() && end == value.data() + value.size() &&
                         number > 0.0 && std::isfinite(number);
      return valid ? std::string() : "must be a number above 0, got '" + value + "'";
    },
    "");

const CLI::Validator kNetworkState(
    [](std::string& value) {
      return ParseNetworkReachability(value) ? std::string() : "must be none, carrier or local";
    },
    "");

void AddRunFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  app.add_flag("--headless", options.headless, "No window and no sound device; fixed-step frames");
  app.add_option("--seed", options.seed, "Random seed (default: a fresh one, shown in the report)")
      ->type_name("N");
  app.add_option("--data-dir", options.dataDir, "Private data folder (default: the platform's)")
      ->type_name("DIR");
  auto* seconds = app.add_option("--seconds", raw.seconds, "Simulated seconds to run (above 0)")
                      ->type_name("S")
                      ->check(kAboveZero);
  app.add_option("--frames", raw.frames, "Frames to run (above 0)")
      ->type_name("N")
      ->check(kAboveZero)
      ->excludes(seconds);
  app.add_flag("--autoplay", options.autoplay, "A bot plays the game");
  app.add_option("--script", options.scriptPath, "Drive the game from a script file")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app.add_option("--screenshot", options.screenshotDir,
                 "Folder for screenshots; a PNG of the last frame is saved there")
      ->type_name("DIR");
  app.add_option("--report", options.reportPath, "Write a JSON report of the run to this file")
      ->type_name("FILE");
  app.add_flag("--quiet", options.quiet, "Print errors only (no log, no summary)");
  app.add_option("--export-clips", options.exportClipsDir,
                 "Write every sound clip as DIR/name.wav and exit")
      ->type_name("DIR");
}

void AddSceneFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  auto* scene = app.add_option("--scene", raw.scene, "Scene to open")
                    ->type_name("main|mini-shooter")
                    ->check(CLI::IsMember({"main", "mini-shooter"}).description(""))
                    ->capture_default_str();
  app.add_flag("--timed-rewards", raw.timedRewards, "Open the timed-rewards screens")
      ->excludes(scene);
  app.add_flag("--demo", options.sceneOptions.demo,
               "Demonstration game: no menu, play starts at once, no bosses, the pause panel "
               "holds the demonstration tools, a loss ends on \"NICE TRY!\" and an install "
               "window");
  app.add_flag("--demo-boss-only", options.sceneOptions.demoBossOnly,
               "With --demo: the demonstration is the boss alone. Alone: no effect");
  app.add_flag("--demo-presentation", options.sceneOptions.demoPresentation,
               "Alone: an ordinary game whose loss ends on \"NICE TRY!\" and the install window "
               "instead of the lose panel. With --demo: bosses come too, with their laugh");
  app.add_option("--network", raw.network, "Force the reported network state")
      ->type_name("none|carrier|local")
      ->check(kNetworkState);
}

void ApplyRawFlags(const CLI::App& app, const RawFlags& raw, LaunchOptions& options) {
  if (app.count("--seconds")) options.seconds = raw.seconds;
  if (app.count("--frames")) options.frames = raw.frames;
  if (!app.count("--seed")) options.seed = std::random_device{}();
  if (raw.timedRewards)
    options.sceneList = SceneList::TimedRewards;
  else if (raw.scene == "mini-shooter")
    options.sceneList = SceneList::MiniShooter;
  if (!raw.network.empty()) options.network = ParseNetworkReachability(raw.network);
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const argv[]) {
  CLI::App app("Spindrop: throw weapons into sinking, spinning targets.", "spindrop");
  app.set_version_flag("--version", SPINDROP_VERSION);
  LaunchOptions options;
  RawFlags raw;
  AddRunFlags(app, options, raw);
  AddSceneFlags(app, options, raw);

  CommandLine result;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.output = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = std::string("spindrop ") + SPINDROP_VERSION + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    result.exitCode = 2;
    result.output = std::string("spindrop: ") + error.what() + " (see --help)\n";
    return result;
  }
  ApplyRawFlags(app, raw, options);
  result.options = options;
  return result;
}

}  // namespace spindrop
