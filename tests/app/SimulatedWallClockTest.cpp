#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

// A headless run shows the reward timers a wall clock that follows simulated
// time, so waiting out a two-hour timer takes two simulated hours.
TEST(SimulatedWallClockTest, AHeadlessRunWaitsOutTheIntervalRewardInSimulatedTime) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.sceneList = SceneList::TimedRewards;
  options.scriptPath = folder / "timers.script";
  std::ofstream(options.scriptPath) <<
      "click Menu/Time\n"
      "frames 2\n"
      "expect Time/Panel == inactive\n"
      "wait 7201\n"
      "expect Time/Panel == active\n"
      "click Time/Panel/Claim\n"
      "expect Time/Balance/Money == You have: 100$\n";
  const DateTime before = LocalClock::Now();
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err);
  EXPECT_EQ(runner.Run(), 0) << err.str();
  // The real clock is back once the run is over.
  EXPECT_LT(LocalClock::Now().SecondsSince(before), 600.0);
}

}  // namespace
}  // namespace spindrop
