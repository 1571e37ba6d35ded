/*
 * Checks how command line arguments become LaunchOptions, and which combinations are refused.
 * Every test goes through the local Parse helper and looks at the three parts of the result: the
 * options, the exit code and the output text. An accepted line yields options, a refused one
 * yields exit code 2 and a single line naming the flag, and help yields text with exit code 0 but
 * no options. The bad cases are a table run by one parameterized test, so a new refusal needs only
 * a new row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/LaunchOptions.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

// Puts the program name in front, since a real argument list starts with it. The vector is a copy,
// so the caller's list is unchanged, but the strings it points to must live until the call
// returns.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "spindrop");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryFlag) {
  // Only flags that can stand together appear here; --seconds is left out because it is refused
  // beside --frames. The seed is the largest value 32 unsigned bits can hold.
  const auto parsed = Parse({"--headless",
                             "--seed",
                             "4294967295",
                             "--data-dir",
                             "/tmp/d",
                             "--frames",
                             "90",
                             "--autoplay",
                             "--screenshot",
                             "shots",
                             "--report",
                             "r.json",
                             "--scene",
                             "mini-shooter",
                             "--demo",
                             "--demo-boss-only",
                             "--demo-presentation",
                             "--network",
                             "carrier",
                             "--renderer",
                             "software",
                             "--quiet"});
  // Stops the test before the options are dereferenced, and prints the parser's message as the
  // reason.
  ASSERT_TRUE(parsed.options) << parsed.output;
  const LaunchOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless && o.autoplay && o.quiet);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.frames, 90);
  EXPECT_FALSE(o.seconds);
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.reportPath, "r.json");
  EXPECT_EQ(o.sceneList, SceneList::MiniShooter);
  EXPECT_TRUE(o.sceneOptions.demo && o.sceneOptions.demoBossOnly &&
              o.sceneOptions.demoPresentation);
  EXPECT_EQ(o.network, NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(o.windowDrawing, WindowDrawing::Software);
  EXPECT_FALSE(o.memoryPrefs);
}

TEST(CommandLineTest, NumbersAreDecimalWithLeadingZeros) {
  // Read as octal, "010" would give 8 and the 9 in "0090" would not be a digit at all; the
  // expected values are 10 and 90.
  const auto parsed = Parse({"--seed", "010", "--frames", "0090"});
  ASSERT_TRUE(parsed.options) << parsed.output;
  EXPECT_EQ(parsed.options->seed, 10u);
  EXPECT_EQ(parsed.options->frames, 90);
}

// The message quotes a bad value, made safe for the terminal and cut short.
TEST(CommandLineTest, BadValuesAreEchoedEscapedAndCut) {
  // Must outlive the loop, because the case below keeps only a pointer to its characters.
  const std::string huge(100000, '7');
  struct Case {
    std::vector<const char*> args;
    std::string shown;
  };
  // In the first case the escape byte must come out as the four characters \x1b and the line break
  // as \n. In the second, 100000 sevens are cut to an opening quote, 79 sevens and three dots.
  for (const Case& c : {Case{{"--scene", "moon\x1b[2J\nrm"}, "moon\\x1b[2J\\nrm"},
                        Case{{"--frames", huge.c_str()}, "'" + std::string(79, '7') + "... "}}) {
    const auto parsed = Parse(c.args);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_THAT(parsed.output, HasSubstr(c.shown));
    EXPECT_EQ(parsed.output.find('\x1b'), std::string::npos);
    // The single line break is the one that ends the message, so the one inside the bad value did
    // not get through.
    EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << parsed.output;
    EXPECT_LT(parsed.output.size(), 400u);
  }
}

TEST(CommandLineTest, DefaultsToTheWindowedMainSceneWithoutLimits) {
  const auto parsed = Parse({});
  ASSERT_TRUE(parsed.options);
  const LaunchOptions& o = *parsed.options;
  EXPECT_FALSE(o.headless || o.autoplay || o.quiet);
  // These are optional values: false means that nothing was given, not that a zero was.
  EXPECT_FALSE(o.frames || o.seconds || o.network);
  EXPECT_EQ(o.sceneList, SceneList::Game);
  EXPECT_EQ(o.windowDrawing, WindowDrawing::Automatic);
  EXPECT_TRUE(o.scriptPath.empty() && o.reportPath.empty() && o.screenshotDir.empty());
  EXPECT_EQ(Parse({"--timed-rewards", "--seconds", "2.5"}).options->sceneList,
            SceneList::TimedRewards);
  // 2.5 has an exact binary form, so comparing with == is sound here.
  EXPECT_EQ(Parse({"--seconds", "2.5"}).options->seconds, 2.5);
}

TEST(CommandLineTest, HelpListsEveryFlag) {
  const auto parsed = Parse({"--help"});
  // Help is not a run, so there are no options, yet it is not an error either: the exit code is 0
  // where a bad flag gives 2.
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  // This list is kept by hand, so a new flag has to be added to it; --balance and --bot-skill are
  // looked for in the balance test further down.
  for (const char* flag :
       {"--headless", "--seed", "--data-dir", "--seconds", "--frames", "--autoplay", "--script",
        "--screenshot", "--report", "--scene", "--timed-rewards", "--demo", "--demo-boss-only",
        "--demo-presentation", "--network", "--renderer", "--quiet", "--record", "--replay",
         "--shots"})
    EXPECT_THAT(parsed.output, HasSubstr(flag));
}

// A recording to name: --replay wants a file that is there.
std::string SomeRecording() {
  const std::string path = ::testing::TempDir() + "/command-line.rec";
  // The temporary stream closes at the end of the statement, so the file is there when the path is
  // returned. It stays empty, as these tests only parse the command line and play nothing back.
  std::ofstream(path) << "";
  return path;
}

TEST(CommandLineTest, ReadsTheReplayFlags) {
  // Kept in a local because the argument list holds only a pointer into it.
  const std::string recording = SomeRecording();
  const auto recorded = Parse({"--record", "game.rec", "--seed", "3"});
  ASSERT_TRUE(recorded.options) << recorded.output;
  EXPECT_EQ(recorded.options->recordPath, "game.rec");
  const auto replayed =
      Parse({"--replay", recording.c_str(), "--screenshot", "shots", "--shots", "120,300,007"});
  ASSERT_TRUE(replayed.options) << replayed.output;
  EXPECT_EQ(replayed.options->replayPath, recording);
  // The list is split at the commas and read as decimal numbers, so "007" becomes 7.
  EXPECT_EQ(replayed.options->shots, (std::vector<std::int64_t>{120, 300, 7}));
}

// The flags that set the run come from the recording, never beside it.
TEST(CommandLineTest, AReplayTakesNoFlagThatSetsTheRun) {
  const std::string recording = SomeRecording();
  for (std::vector<const char*> run : {std::vector<const char*>{"--seed", "4"},
                                       {"--autoplay"},
                                       {"--frames", "9"},
                                       {"--demo"},
                                       {"--scene", "mini-shooter"},
                                       {"--ad-fill", "0.5"}}) {
    // Puts the replay flag and its path at places 0 and 1, which leaves the flag under test at
    // run[2], the name the checks below use. The first case becomes --replay, the path, --seed, 4.
    // The loop takes each list by value so that it can be extended here.
    run.insert(run.begin(), {"--replay", recording.c_str()});
    const auto parsed = Parse(run);
    EXPECT_EQ(parsed.exitCode, 2) << run[2];
    EXPECT_THAT(parsed.output, HasSubstr(std::string(run[2]) + " cannot come with --replay"));
  }
}

// One refused command line, with the flag its message must name. Where two flags clash, this also
// settles which of them gets the blame.
struct BadFlag {
  std::vector<const char*> args;
  const char* flag;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter,
// so a failing case is reported as its arguments rather than as raw bytes.
void PrintTo(const BadFlag& bad, std::ostream* os) {
  for (const char* arg : bad.args) *os << arg << ' ';
}

// Shared by both tables below, the general one and the one for the balance flags.
class BadFlagTest : public ::testing::TestWithParam<BadFlag> {};

TEST_P(BadFlagTest, ExitsTwoWithOneLineNamingTheFlag) {
  const auto parsed = Parse(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 2);
  EXPECT_THAT(parsed.output, HasSubstr(GetParam().flag));
  // One line break in all, and that one at the very end, means that the message is exactly one
  // complete line.
  EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << parsed.output;
  EXPECT_EQ(parsed.output.back(), '\n');
}

// The numeric rows sit just past the limits: 4294967296 is one more than 32 unsigned bits hold,
// and 9223372036854775808 one more than a signed 64-bit integer holds. Other rows pair flags that
// exclude each other, such as --frames with --seconds, or leave out a needed partner, as --shots
// without --screenshot. The lists for --shots and --ads must have no empty entry, whether in the
// middle, at the end or as the whole value.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadFlagTest,
    ::testing::Values(
        BadFlag{{"--bogus"}, "--bogus"}, BadFlag{{"--seed", "abc"}, "--seed"},
        BadFlag{{"--seed", "-1"}, "--seed"}, BadFlag{{"--seed", "4294967296"}, "--seed"},
        BadFlag{{"--seed"}, "--seed"}, BadFlag{{"--frames", "0"}, "--frames"},
        BadFlag{{"--frames", "ten"}, "--frames"}, BadFlag{{"--frames", "1e3"}, "--frames"},
        BadFlag{{"--frames", "9223372036854775808"}, "--frames"},
        BadFlag{{"--seed", "0x10"}, "--seed"}, BadFlag{{"--seconds", "-2"}, "--seconds"},
        BadFlag{{"--frames", "5", "--seconds", "1"}, "--seconds"},
        BadFlag{{"--scene", "moon"}, "--scene"}, BadFlag{{"--network", "wifi"}, "--network"},
        BadFlag{{"--renderer", "vulkan"}, "--renderer"},
        BadFlag{{"--script", "/no/such/script"}, "--script"},
        BadFlag{{"--timed-rewards", "--scene", "main"}, "--timed-rewards"},
        BadFlag{{"--seconds", "inf"}, "--seconds"}, BadFlag{{"--headless=maybe"}, "--headless"},
        BadFlag{{"--replay", "/no/such/recording"}, "--replay"},
        BadFlag{{"--record", "a.rec", "--script", "/dev/null"}, "--record"},
        BadFlag{{"--record", "a.rec", "--autoplay", "--bot-skill", "0.5"}, "--record"},
        BadFlag{{"--shots", "120"}, "--shots"},
        BadFlag{{"--screenshot", "s", "--shots", "0"}, "--shots"},
        BadFlag{{"--screenshot", "s", "--shots", "5,,6"}, "--shots"},
        BadFlag{{"--screenshot", "s", "--shots", "5,"}, "--shots"},
        BadFlag{{"--ads", "network,"}, "--ads"}, BadFlag{{"--ads", "video,,offerwall"}, "--ads"},
        BadFlag{{"--ads", ""}, "--ads"}));

// The balance report plays fresh games of the main scene with the autoplayer.
TEST(CommandLineTest, BalanceRunsHeadlessWithTheAutoplayerAndItsSkill) {
  // Neither --headless nor --autoplay is given, yet both must come out set, because --balance
  // implies them. The leading zero in "050" again means plain decimal 50.
  const auto parsed = Parse({"--balance", "050", "--bot-skill", "0.3", "--seconds", "60"});
  ASSERT_TRUE(parsed.options) << parsed.output;
  const LaunchOptions& o = *parsed.options;
  EXPECT_EQ(o.balanceGames, 50);
  EXPECT_FLOAT_EQ(o.botSkill, 0.3f);
  EXPECT_TRUE(o.headless && o.autoplay);
  EXPECT_EQ(o.seconds, 60.0);
  // Without the flags, 0 games means that no balance report is asked for, and the autoplayer's
  // skill is the full 1.0.
  EXPECT_EQ(Parse({}).options->balanceGames, 0);
  EXPECT_EQ(Parse({}).options->botSkill, 1.0f);
  const std::string help = Parse({"--help"}).output;
  EXPECT_THAT(help, HasSubstr("--balance"));
  EXPECT_THAT(help, HasSubstr("--bot-skill"));
}

// The skill has to lie between 0 and 1, and at least one game is needed. A balance run also
// refuses a data folder, the demo and a frame limit, while --seconds is accepted beside it, as the
// test above shows.
INSTANTIATE_TEST_SUITE_P(
    BalanceFlags, BadFlagTest,
    ::testing::Values(BadFlag{{"--balance", "0"}, "--balance"},
                      BadFlag{{"--balance", "many"}, "--balance"},
                      BadFlag{{"--bot-skill", "1.5"}, "--bot-skill"},
                      BadFlag{{"--bot-skill", "-0.1"}, "--bot-skill"},
                      BadFlag{{"--balance", "3", "--data-dir", "/tmp/d"}, "--data-dir"},
                      BadFlag{{"--balance", "3", "--demo"}, "--demo"},
                      BadFlag{{"--balance", "3", "--frames", "9"}, "--frames"}));

}  // namespace
}  // namespace spindrop
