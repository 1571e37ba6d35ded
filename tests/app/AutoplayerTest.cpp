/*
 * Lets the autoplayer play headless, once through a long seeded game and once in a scene it has
 * nothing to play in.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AppTestScene.h"
#include "app/Autoplayer.h"
#include "app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {
namespace {

TEST(AutoplayerTest, SeededTenMinuteGameBeatsTheFirstTwoBosses) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.seed = 1;
  options.autoplay = true;
  options.seconds = 600.0;
  // The counters outlive a single run, so what earlier tests counted must go before the thresholds
  // below mean anything.
  RunCounters::Reset();
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err);
  ASSERT_EQ(runner.Run(), 0) << err.str();
  EXPECT_GE(runner.engine().prefs().GetInt("TotalBossDestroyed"), 2);
  EXPECT_GT(RunCounters::Get("throws"), 300);
  // It throws only into clear gaps: hardly a throw fails.
  EXPECT_LE(RunCounters::Get("failedThrows"), 2);
}

TEST(AutoplayerTest, LeavesASceneWithoutController) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.autoplay = true;
  options.frames = 30;
  std::ostringstream out, err;
  // The test scene has no game controller; the autoplayer must let all 30 frames pass and exit
  // with 0.
  HeadlessRunner runner(options, out, err, RegisterTestScene);
  EXPECT_EQ(runner.Run(), 0);
}

}  // namespace
}  // namespace spindrop
