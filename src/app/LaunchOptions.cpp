/*
 * Turns the program's arguments into LaunchOptions, or into an exit code and a text to print. The
 * Add functions register flags on a CLI11 app, some bound straight to LaunchOptions and the rest
 * to RawFlags; validators then judge the typed text while CLI11 parses. Only after a successful
 * parse do the Apply functions convert the raw values, and they dereference the converted
 * optionals without a test because the validators have already accepted the same text.
 * Registration order matters: the balance and replay flags refer to earlier flags by name, and the
 * help is trimmed once every exclusion is in place.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "app/PrintableText.h"
#include "platform/common/TextNumbers.h"

namespace spindrop {

namespace {

// Flags whose values need a step between CLI11 and LaunchOptions.
struct RawFlags {
  // The zero says nothing about whether the flag was given, so ApplyRawFlags asks the parser's
  // count and not this value.
  double seconds = 0.0;
  // Held as text, like the frames and the balance games, so that DecimalBetween and the later
  // conversion read what was typed and CLI11 converts nothing.
  std::string seed;
  std::string frames;
  std::string scene = "main";
  std::string network;
  std::string renderer;
  bool timedRewards = false;
  std::string ads;
  // 0 is a share a user may ask for, so it cannot double as a mark for "not given".
  double adFill = 0.0;
  double adSeconds = 0.0;
  std::string adViewer;
  // The balance report's.
  std::string balanceGames;
};

// "network,video": the services named are on, the others off; "none": all off.
bool ParseAdServices(const std::string& list, AdOverrides& ads) {
  // Clearing first makes the list the exact set of services. A false return can leave `ads` half
  // changed: "network,bogus" has already switched the network on when it fails.
  ads.adNetwork = ads.video = ads.offerwall = false;
  if (list == "none") return true;
  // "none" counts only as the whole list; as one item among others it is refused like an unknown
  // word. A repeated name changes nothing.
  for (std::string_view item : PartsOf(list, ',')) {
    if (item == "network")
      ads.adNetwork = true;
    else if (item == "video")
      ads.video = true;
    else if (item == "offerwall")
      ads.offerwall = true;
    else
      return false;
  }
  return true;
}

// A real number from `least` (or just above it) to `most`.
CLI::Validator RealBetween(double least, bool leastAllowed, double most, std::string range) {
  // The bounds are captured by copy because the validator outlives this call. CLI11 takes an empty
  // string as acceptance and other text as the error to report.
  return CLI::Validator(
      [=](std::string& value) {
        const std::optional<double> number = NumberIn<double>(value);
        // The lower bound is the only one that can be open: 0 fails kAboveZero and passes kShare,
        // while 1 passes kShare because the upper bound is always included. The finite test also
        // turns away a NaN.
        const bool valid = number && std::isfinite(*number) && *number <= most &&
                           (*number > least || (leastAllowed && *number == least));
        return valid ? std::string() : "must be a number " + range + ", got '" + value + "'";
      },
      "");
}

const CLI::Validator kAboveZero =
    RealBetween(0.0, false, std::numeric_limits<double>::max(), "above 0");
const CLI::Validator kShare = RealBetween(0.0, true, 1.0, "from 0 to 1");

// Whole decimal numbers only: CLI11 would read "010" as octal 8 and cut a
// number past the type's range to its largest value.
template <class Integer>
CLI::Validator DecimalBetween(Integer least, const char* range) {
  // `range` is kept as a bare pointer, so it must outlive the validator; the callers pass
  // literals. It only words the message, so it has to be kept in step with `least` and the type by
  // hand.
  return CLI::Validator(
      [least, range](std::string& value) {
        // There is no comparison with an upper bound: that limit is the Integer type's own and
        // rests on NumberIn. With a least of 1, "0" converts but fails the comparison.
        const std::optional<Integer> number = NumberIn<Integer>(value);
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
  // CLI11 records an exclusion on both options, so a run is given a limit in frames or in seconds,
  // not both, whichever comes first on the line.
  app.add_option("--frames", raw.frames, "Frames to run (above 0)")
      ->type_name("N")
      ->check(DecimalBetween<std::int64_t>(1, "1 to 9223372036854775807"))
      ->excludes(seconds);
  app.add_flag("--autoplay", options.autoplay, "A bot plays the game");
  // The file must exist when the command line is read. The copy's description is blanked because
  // CLI11 adds a validator's description to the type name, which would show FILE twice in the
  // help.
  app.add_option("--script", options.scriptPath, "Drive the game from a script file")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app.add_option("--screenshot", options.screenshotDir,
                 "Folder for screenshots; a PNG of the last frame is saved there")
      ->type_name("DIR");
  app.add_option("--report", options.reportPath, "Write a JSON report of the run to this file")
      ->type_name("FILE");
  app.add_flag("--quiet", options.quiet, "Print errors only (no log, no summary)");
  app.add_option("--renderer", raw.renderer,
                 "How the window is drawn: gl (SDL's accelerated renderer), software, or auto "
                 "(default: software where the graphics driver itself draws in software)")
      ->type_name("auto|gl|software")
      ->check(CLI::IsMember({"auto", "gl", "software"}).description(""));
  app.add_option("--export-clips", options.exportClipsDir,
                 "Write every sound clip as DIR/name.wav and exit")
      ->type_name("DIR");
}

const CLI::Validator kAdServices(
    [](std::string& value) {
      // A scratch object takes the parser's writes, so checking a list leaves the real options
      // untouched; ApplyRawFlags parses the text again into them.
      AdOverrides ignored;
      return ParseAdServices(value, ignored)
                 ? std::string()
                 : "must list network, video or offerwall, separated by commas, or be none";
    },
    "");

void AddAdFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  app.add_option("--ads", raw.ads, "Advertising services on (default: the scene's, all three)")
      ->type_name("network,video,offerwall|none")
      ->check(kAdServices);
  app.add_option("--ad-fill", raw.adFill, "Share of advertisement requests that get content")
      ->type_name("F")
      ->check(kShare);
  app.add_option("--ad-seconds", raw.adSeconds, "Running time of an advertisement (default 15)")
      ->type_name("S")
      ->check(kAboveZero);
  app.add_option("--ad-viewer", raw.adViewer,
                 "How a viewer without a player answers an advertisement (headless default: "
                 "finish)")
      ->type_name("finish|skip|fail")
      ->check(CLI::IsMember({"finish", "skip", "fail"}).description(""));
  app.add_flag("--list-notifications", options.listNotifications,
               "Print the scheduled notifications (title, text, fire time) and exit");
}

void AddSceneFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  // The default is captured here from the initial value of `raw.scene`, so the help can show it. A
  // default does not count as a given flag.
  auto* scene = app.add_option("--scene", raw.scene, "Scene to open")
                    ->type_name("main|mini-shooter")
                    ->check(CLI::IsMember({"main", "mini-shooter"}).description(""))
                    ->capture_default_str();
  // Both flags choose the scene list, so they cannot be combined. The default "main" does not trip
  // this, and --timed-rewards works alone.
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

// The balance report and the autoplayer's skill. A balance run plays the main
// scene's ordinary game in fresh folders of its own, so what would pick
// another game, folder or driver does not go with it.
void AddBalanceFlags(CLI::App& app, LaunchOptions& options, RawFlags& raw) {
  auto* balance =
      app.add_option(
             "--balance", raw.balanceGames,
             "Play N games with the autoplayer, each from a fresh start with its own seed "
             "(from --seed on) and up to --seconds long (default 600), and print a table of "
             "scores, levels, bosses, stars, throws per hit and how the games ended; "
             "--report writes it as JSON, --screenshot a histogram of the scores")
          ->type_name("N")
          ->check(DecimalBetween<int>(1, "1 to 2147483647"));
  // CLI11 looks these names up at once and throws for one not yet registered, so the run and scene
  // flags must be added before this function runs. --seed and --seconds stay allowed, as a balance
  // run uses both.
  for (const char* other : {"--script", "--data-dir", "--frames", "--scene", "--timed-rewards",
                            "--demo", "--demo-boss-only", "--demo-presentation"})
    balance->excludes(other);
  app.add_option("--bot-skill", options.botSkill,
                 "How well the autoplayer plays, 0 to 1 (default 1, its best): lower, it reacts "
                 "later and taps less exactly, like a person")
      ->type_name("S")
      ->check(kShare);
}

void ApplyBalanceFlags(const RawFlags& raw, LaunchOptions& options) {
  // Empty text means --balance was not given. Otherwise the validator has let through only whole
  // numbers from 1 up, so the conversion below has a value.
  if (raw.balanceGames.empty()) return;
  options.balanceGames = *NumberIn<int>(raw.balanceGames);
  // Forced on whether or not the user gave --headless and --autoplay.
  options.headless = true;
  options.autoplay = true;
}

// "120,300": frames above 0, separated by commas.
std::optional<std::vector<std::int64_t>> ParseFrameList(const std::string& list) {
  std::vector<std::int64_t> frames;
  for (std::string_view item : PartsOf(list, ',')) {
    const std::optional<std::int64_t> frame = NumberIn<std::int64_t>(item);
    // One bad item rejects the whole list: "120,300" gives 120 and 300, but "120,0" gives none.
    // Order and duplicates are kept as typed.
    if (!frame || *frame < 1) return std::nullopt;
    frames.push_back(*frame);
  }
  return frames;
}

const CLI::Validator kFrameList(
    [](std::string& value) {
      return ParseFrameList(value)
                 ? std::string()
                 : "must list frames above 0 separated by commas, got '" + value + "'";
    },
    "");

// A replay takes the run's settings from its recording, so the flags that
// would set them cannot come with it; the first one given, if any.
std::string FlagAReplayCannotTake(const CLI::App& app) {
  // Counts are known only after parsing, so this cannot run earlier. Each name asked for must be a
  // registered flag, or CLI11 throws.
  if (!app.count("--replay")) return "";
  // The order here decides which flag is named, not the order typed: with "--ads none --seed 3"
  // the answer is --seed. Flags not listed, such as --headless, --quiet and --report, may
  // accompany a replay.
  for (const char* flag : {"--script", "--seed", "--seconds", "--frames", "--autoplay", "--scene",
                           "--timed-rewards", "--demo", "--demo-boss-only", "--demo-presentation",
                           "--network", "--ads", "--ad-fill", "--ad-seconds", "--ad-viewer",
                           "--balance", "--bot-skill"})
    if (app.count(flag)) return flag;
  return "";
}

// `get_option` throws for an unknown name, so this comes after the functions that add --script,
// --balance, --bot-skill and --screenshot. `shots` is bound by reference and must live until the
// parse is done.
void AddReplayFlags(CLI::App& app, LaunchOptions& options, std::string& shots) {
  auto* record =
      app.add_option("--record", options.recordPath,
                     "Write the run to a recording file as it goes (seed, settings, the data it "
                     "starts from, every frame's step, wall clock and input)")
          ->type_name("FILE")
          ->excludes(app.get_option("--script"))
          ->excludes(app.get_option("--balance"))
          // The recording keeps a person's input; a bot's slips are not in it.
          ->excludes(app.get_option("--bot-skill"));
  auto* replay = app.add_option("--replay", options.replayPath,
                                "Play a recording again from a fresh data folder: headless as "
                                "fast as the machine allows, else in a window at its pace")
                     ->type_name("FILE")
                     ->check(CLI::Validator(CLI::ExistingFile).description(""))
                     ->excludes(record);
  replay->excludes(app.get_option("--script"));
  // The pictures have no folder of their own, hence the need for --screenshot.
  app.add_option("--shots", shots,
                 "Save pictures of these frames in the --screenshot folder as frame-N.png")
      ->type_name("N,M,...")
      ->check(kFrameList)
      ->needs(app.get_option("--screenshot"));
}

void ApplyRawFlags(const CLI::App& app, const RawFlags& raw, LaunchOptions& options) {
  // The limits stay unset unless given, which lets each kind of run fall back on its own default
  // length.
  if (app.count("--seconds")) options.seconds = raw.seconds;
  if (app.count("--frames")) options.frames = NumberIn<std::int64_t>(raw.frames);
  // Without --seed, each launch draws a new seed, so two such runs normally differ.
  options.seed = app.count("--seed") ? *NumberIn<std::uint32_t>(raw.seed)
                                     : std::random_device{}();
  // "main" needs no branch: the scene list already starts as the ordinary game.
  if (raw.timedRewards)
    options.sceneList = SceneList::TimedRewards;
  else if (raw.scene == "mini-shooter")
    options.sceneList = SceneList::MiniShooter;
  if (!raw.network.empty()) options.network = ParseNetworkReachability(raw.network);
  // Dereferenced unchecked, so a word added to the --renderer list must also be one that
  // ParseWindowDrawing knows.
  if (!raw.renderer.empty()) options.windowDrawing = *ParseWindowDrawing(raw.renderer);
  AdOverrides& ads = options.sceneOptions.ads;
  // The result can be ignored because kAdServices accepted this same text. Without --ads the
  // parser is not called, since it would switch off services the scene has on.
  if (app.count("--ads")) ParseAdServices(raw.ads, ads);
  if (app.count("--ad-fill")) ads.fill = raw.adFill;
  if (app.count("--ad-seconds")) ads.watchSeconds = raw.adSeconds;
  if (!raw.adViewer.empty()) ads.viewer = ParseAdViewerAnswer(raw.adViewer);
}

// The help shows what each option takes, not the long lists of options it
// cannot come with: the parser still refuses those, with a line saying which.
void HelpWithoutExclusions(CLI::App& app) {
  for (CLI::Option* option : app.get_options()) {
    // Options with no exclusions or needs keep CLI11's own layout.
    if (option->get_excludes().empty() && option->get_needs().empty()) continue;
    std::string text = option->get_type_name();
    // Setting the option text replaces the whole part after the name, default included, so the
    // default is put back by hand: --scene shows "main|mini-shooter=main".
    if (!option->get_default_str().empty()) text += "=" + option->get_default_str();
    // An empty text would make CLI11 fall back to its usual layout, exclusions and all; a single
    // space prevents that for flags without a type, such as --timed-rewards.
    option->option_text(text.empty() ? " " : text);
  }
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const argv[]) {
  CLI::App app("Spindrop: throw weapons into sinking, spinning targets.", "spindrop");
  app.set_version_flag("--version", SPINDROP_VERSION);
  LaunchOptions options;
  // `options` and `raw` are bound by reference in the calls below, so they must stay in place
  // until the parse has filled them.
  RawFlags raw;
  AddRunFlags(app, options, raw);
  AddSceneFlags(app, options, raw);
  AddAdFlags(app, options, raw);
  AddBalanceFlags(app, options, raw);
  std::string shots;
  AddReplayFlags(app, options, shots);
  HelpWithoutExclusions(app);

  CommandLine result;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help and version requests are themselves kinds of ParseError in CLI11, so they are caught
    // ahead of it; otherwise they would end with code 2. `options` stays unset and the code stays
    // 0, which tells the caller to print and stop.
    result.output = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = std::string("spindrop ") + SPINDROP_VERSION + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    // 2 marks a command line that could not be accepted, apart from the 1 a failed run returns.
    result.exitCode = 2;
    result.output = "spindrop: " + PrintableText(error.what()) + " (see --help)\n";
    return result;
  }
  if (const std::string flag = FlagAReplayCannotTake(app); !flag.empty()) {
    result.exitCode = 2;
    result.output = "spindrop: " + flag +
                    " cannot come with --replay: the recording sets the run (see --help)\n";
    return result;
  }
  ApplyRawFlags(app, raw, options);
  ApplyBalanceFlags(raw, options);
  // kFrameList has already parsed this text with success, so the list is there to take.
  if (!shots.empty()) options.shots = *ParseFrameList(shots);
  // Set only on this path, so the presence of options is what tells the caller to go ahead.
  result.options = options;
  return result;
}

}  // namespace spindrop
