#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>

#include "app/PrintableText.h"

namespace spindrop {

namespace {

// Flags whose values need a step between CLI11 and LaunchOptions.
struct RawFlags {
  double seconds = 0.0;
  std::string seed;
  std::string frames;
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

// Whole decimal numbers only: CLI11 would read "010" as octal 8 and cut a
// number past the type's range to its largest value.
template <class Integer>
std::optional<Integer> ParseDecimal(const std::string& text) {
  Integer number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 10);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

template <class Integer>
CLI::Validator DecimalBetween(Integer least, const char* range) {
  return CLI::Validator(
      [least, range](std::string& value) {
        const std::optional<Integer> number = ParseDecimal<Integer>(value);
        return number && *number >= least ? std::string()
                                          : "must be a whole number from " + std::string(range) +
                                                ", got '" + value + "'";
      },
      "");
}

const CLI::Validator kNetworkState(
    [](std::string& value) {
      return ParseNetworkReachability(value) ? std::string() : "must be none, carrier or local";
    },
    "");

void AddRunFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  app.add_flag("--headless", options.headless, "No window and no sound device; fixed-step frames");
  app.add_option("--seed", raw.seed, "Random seed (default: a fresh one, shown in the report)")
      ->type_name("N")
      ->check(DecimalBetween<std::uint32_t>(0, "0 to 4294967295"));
  app.add_option("--data-dir", options.dataDir, "Private data folder (default: the platform's)")
      ->type_name("DIR");
  auto* seconds = app.add_option("--seconds", raw.seconds, "Simulated seconds to run (above 0)")
                      ->type_name("S")
                      ->check(kAboveZero);
  app.add_option("--frames", raw.frames, "Frames to run (above 0)")
      ->type_name("N")
      ->check(DecimalBetween<std::int64_t>(1, "1 to 9223372036854775807"))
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
}

void AddSceneFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  auto* scene = app.add_option("--scene", raw.scene, "Scene to open")
                    ->type_name("main|mini-shooter")
                    ->check(CLI::IsMember({"main", "mini-shooter"}).description(""))
                    ->capture_default_str();
  app.add_flag("--timed-rewards", raw.timedRewards, "Open the timed-rewards screens")
      ->excludes(scene);
  app.add_flag("--demo", options.sceneOptions.demo, "Play the demonstration game");
  app.add_flag("--demo-boss-only", options.sceneOptions.demoBossOnly,
               "Demonstration game of the boss alone");
  app.add_flag("--demo-presentation", options.sceneOptions.demoPresentation,
               "Demonstration game for presentations");
  app.add_option("--network", raw.network, "Force the reported network state")
      ->type_name("none|carrier|local")
      ->check(kNetworkState);
}

void ApplyRawFlags(const CLI::App& app, const RawFlags& raw, LaunchOptions& options) {
  if (app.count("--seconds")) options.seconds = raw.seconds;
  if (app.count("--frames")) options.frames = ParseDecimal<std::int64_t>(raw.frames);
  options.seed = app.count("--seed") ? *ParseDecimal<std::uint32_t>(raw.seed)
                                     : std::random_device{}();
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
    result.output = "spindrop: " + PrintableText(error.what()) + " (see --help)\n";
    return result;
  }
  ApplyRawFlags(app, raw, options);
  result.options = options;
  return result;
}

}  // namespace spindrop
