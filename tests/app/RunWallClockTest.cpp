#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "app/Recording.h"
#include "app/RecordingReader.h"
#include "app/RecordingWriter.h"
#include "app/RunWallClock.h"
#include "platform/Engine.h"
#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

// A headless run shows the reward timers a wall clock that follows simulated
// time, so waiting out a two-hour timer takes two simulated hours.
TEST(RunWallClockTest, AHeadlessRunWaitsOutTheIntervalRewardInSimulatedTime) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.sceneList = SceneList::TimedRewards;
  options.scriptPath = folder / "timers.script";
  std::ofstream(options.scriptPath) << "click Menu/Time\n"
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

EngineSettings MemoryOnly() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  return settings;
}

// Every timer that reads the clock within a frame sees the same reading, and
// that reading is what the recording keeps; a frame that never reads it
// keeps none. (The clock's frames alone: a whole engine frame reads it.)
TEST(RunWallClockTest, ARecordedRunKeepsTheOneReadingEachFrameSaw) {
  TempFolder folder;
  Engine engine(MemoryOnly());
  std::vector<std::int64_t> seen;
  {
    RecordingWriter writer(folder / "run.rec", {}, {});
    const RunWallClock clock(engine, /*realTime=*/true, &writer, nullptr);
    seen.push_back(LocalClock::Now().ticks);
    EXPECT_EQ(LocalClock::Now().ticks, seen.back());
    writer.EndFrame(0, 0.0f);
    engine.clock().BeginFrame(0.05f);
    seen.push_back(LocalClock::Now().ticks);
    writer.EndFrame(1, 0.05f);
    engine.clock().BeginFrame(0.02f);
    writer.EndFrame(2, 0.02f);
    writer.Close(2, 0);
  }
  const auto read = RecordingReader::Read(folder / "run.rec");
  ASSERT_TRUE(std::holds_alternative<Recording>(read))
      << std::get<RecordingReader::Error>(read).message;
  const Recording& recording = std::get<Recording>(read);
  ASSERT_EQ(recording.frameCount(), 2);
  EXPECT_EQ(recording.frames[0].wallTicks, seen[0]);
  EXPECT_EQ(recording.frames[1].wallTicks, seen[1]);
  EXPECT_EQ(recording.frames[1].deltaTime, 0.05f);
  EXPECT_FALSE(recording.frames[2].wallTicks);
}

// A replay shows the recorded readings, whatever the real clock says; a
// reading the recorded run never took is noted as the frame it left the run.
TEST(RunWallClockTest, AReplayShowsTheRecordedReadingsAndNotesAStrayOne) {
  Recording recording;
  const std::int64_t newYear = LocalClock::Now().ticks - 400LL * 86400 * DateTime::kTicksPerSecond;
  recording.frames = {{0.0f, newYear, {}}, {0.05f, newYear + 7, {}}, {0.05f, std::nullopt, {}}};
  Engine engine(MemoryOnly());
  {
    const RunWallClock clock(engine, /*realTime=*/true, nullptr, &recording);
    EXPECT_EQ(LocalClock::Now().ticks, newYear);
    engine.clock().BeginFrame(0.05f);
    EXPECT_EQ(LocalClock::Now().ticks, newYear + 7);
    EXPECT_EQ(LocalClock::Now().kind, DateTime::Kind::Local);
    EXPECT_FALSE(clock.strayFrame());
    engine.clock().BeginFrame(0.05f);
    LocalClock::Now();
    EXPECT_EQ(clock.strayFrame(), 2);
  }
  EXPECT_GT(LocalClock::Now().ticks, newYear + 300LL * 86400 * DateTime::kTicksPerSecond);
}

}  // namespace
}  // namespace spindrop
