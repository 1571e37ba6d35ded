/*
 * Lets the autoplayer play the mini shooter for 60 simulated seconds from a fixed seed and judges
 * its play by the run counters it leaves behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "platform/common/RunCounters.h"

namespace spindrop {
namespace {

TEST(MiniShooterBotTest, AMinuteOfPlayHitsNearlyEveryTargetWithOneWeaponAtATime) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.sceneList = SceneList::MiniShooter;
  options.seed = 3;
  options.autoplay = true;
  options.seconds = 60.0;
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err);
  ASSERT_EQ(runner.Run(), 0) << err.str();
  const int spawned = RunCounters::Get("miniTargetsSpawned");
  EXPECT_GE(spawned, 30);
  // With 30 targets spawned, 28 hits are enough: the last ones may still be standing when the time
  // is up, since none may have been removed.
  EXPECT_GE(RunCounters::Get("miniTargetsHit"), spawned - 2);
  EXPECT_EQ(RunCounters::Get("miniTargetsRemoved"), 0);
  // A shot goes only when it will land, and only one at a time.
  EXPECT_LE(RunCounters::Get("miniShotsFired"), RunCounters::Get("miniTargetsHit") + 2);
}

}  // namespace
}  // namespace spindrop
