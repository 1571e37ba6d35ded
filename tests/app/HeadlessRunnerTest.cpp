/*
 * Runs HeadlessRunner inside the test process on a small test scene and checks how long it runs,
 * what it prints and reports, and when it ends with exit code 1. Tests build LaunchOptions over a
 * TempFolder, start the run directly or through RunScript, and then read the exit code, the
 * streams, the frame count or the report file. A test that needs another preference store or
 * render backend swaps it in through engine(), after construction and before Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/LosingPrefStore.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One row of the limits table. An empty optional means that the option is not given at all, which
// differs from a limit of zero.
struct Limit {
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  const char* script;  // none when null
  std::int64_t expectedFrames;
};

class RunLimitTest : public ::testing::TestWithParam<Limit> {};

TEST(HeadlessRunnerTest, AStoreThatLostWritesEndsTheRunWithExitOneAndItsLine) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.frames = 3;
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err, RegisterTestScene);
  // The store has to be in place before Run, so that the run itself meets the failure. The three
  // frames are harmless; the exit code 1 comes from the store.
  runner.engine().SetPrefStore(std::make_unique<LosingPrefStore>());
  EXPECT_EQ(runner.Run(), 1);
  EXPECT_EQ(err.str(), std::string("spindrop: ") + LosingPrefStore::kFailure + "\n");
}

TEST_P(RunLimitTest, RunsToTheLimitOrTheScriptsEnd) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.frames = GetParam().frames;
  options.seconds = GetParam().seconds;
  ScriptRun run;
  // Without a script the runner is built here, because its stats are needed after Run; RunScript
  // hands the frame count back in its result.
  if (GetParam().script) {
    run = RunScript(GetParam().script, options);
  } else {
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err, RegisterTestScene);
    run.exitCode = runner.Run();
    run.frames = runner.stats().frames;
  }
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.frames, GetParam().expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RunLimitTest,
    ::testing::Values(Limit{12, {}, nullptr, 12}, Limit{{}, 1.0, nullptr, 30},
                      Limit{{}, {}, nullptr, 1800},                  // 60 s at 30 frames a second
                      Limit{{}, {}, "frames 3", 3},                  // the script is the run
                      Limit{10, {}, "frames 3", 10},                 // then on to the limit
                      Limit{{}, 0.5, "frames 3", 15},                //
                      Limit{10, {}, "frames 3\nquit\nframes 4", 3},  // quit ends it at once
                      Limit{10, {}, "frames 12", 12}));              // the script may run past it

TEST(HeadlessRunnerTest, ReportHoldsTheRunItsCountersAndThePrefs) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.frames = 10;
  // The seed is above 2147483647, the largest signed 32-bit value, so a report that passed it
  // through an int would show a different number.
  options.seed = 4000000000u;
  options.reportPath = folder / "report.json";
  // The script plays 4 frames and the limit of 10 adds the other 6, so the report has to cover the
  // whole run and not just the script.
  const auto run = RunScript("prefs set Coins int 3\nprefs set Name text Ann\nframes 4\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::ifstream file(options.reportPath);
  const auto report = nlohmann::ordered_json::parse(file);
  std::vector<std::string> keys;
  // Parsing into ordered_json keeps the file's own key order, which lets ElementsAre check the
  // order along with the names.
  for (const auto& item : report.items()) keys.push_back(item.key());
  EXPECT_THAT(keys, ElementsAre("frames", "simulatedSeconds", "wallSeconds", "framesPerSecond",
                                "seed", "scene", "counters", "game", "prefs"));
  EXPECT_EQ(report["frames"], 10);
  // Ten steps of a thirtieth of a second make about 0.3333; the tolerance takes up the rounding of
  // the steps.
  EXPECT_NEAR(report["simulatedSeconds"].get<double>(), 10.0 / 30.0, 1e-4);
  EXPECT_GT(report["wallSeconds"].get<double>(), 0.0);
  EXPECT_GT(report["framesPerSecond"].get<double>(), 0.0);
  EXPECT_EQ(report["seed"], 4000000000u);
  EXPECT_EQ(report["scene"], "Test Scene");
  // A list of pairs that start with a string becomes a JSON object, so this compares with
  // {"probeUpdates":10}: one update for each of the 10 frames.
  EXPECT_EQ(report["counters"], nlohmann::ordered_json({{"probeUpdates", 10}}));
  EXPECT_TRUE(report["game"].is_object());
  EXPECT_EQ(report["prefs"], nlohmann::ordered_json({{"Coins", 3}, {"Name", "Ann"}}));
}

TEST(HeadlessRunnerTest, SummaryNamesFramesSceneAndCountersUnlessQuiet) {
  for (bool quiet : {false, true}) {
    TempFolder folder;
    LaunchOptions options = TestOptions(folder);
    options.quiet = quiet;
    options.frames = 3;
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err, RegisterTestScene);
    ASSERT_EQ(runner.Run(), 0) << err.str();
    if (quiet) {
      EXPECT_EQ(out.str(), "");
    } else {
      // 3 frames at 30 a second are 0.10 s.
      EXPECT_THAT(out.str(), HasSubstr("3 frames, 0.10 s simulated"));
      EXPECT_THAT(out.str(), HasSubstr("scene \"Test Scene\"\ncounters: probeUpdates=3\n"));
    }
  }
}

TEST(HeadlessRunnerTest, UnwritableReportOrScreenshotFailsTheRunWithOneLine) {
  TempFolder folder;
  // A plain file stands where the report path below needs a folder, so the report cannot be
  // created whatever the user's rights are.
  std::ofstream(folder / "file") << "x";
  for (bool screenshot : {false, true}) {
    LaunchOptions options = TestOptions(folder);
    options.frames = 2;
    if (screenshot)
      options.screenshotDir = folder / "shots";  // the null renderer cannot save pictures
    else
      options.reportPath = folder / "file/report.json";
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err, RegisterTestScene);
    // The backend is replaced in both rounds, but it matters just for the screenshot round; the
    // report round fails on its path.
    runner.engine().SetRenderBackend(std::make_unique<NullRenderBackend>());
    EXPECT_EQ(runner.Run(), 1);
    const std::string error = err.str();
    EXPECT_THAT(error,
                HasSubstr(screenshot ? "cannot save screenshot " + (folder / "shots/final.png")
                                     : "cannot write the report " + options.reportPath));
    // Counting line ends shows that the failure is told once, with nothing added before or after
    // it.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  }
}

}  // namespace
}  // namespace spindrop
