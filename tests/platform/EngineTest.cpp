#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/FrameRecorder.h"
#include "platform/services/Application.h"
#include "platform/storage/MemoryPrefStore.h"
#include "platform/storage/PrefStore.h"

namespace spindrop::testing {
namespace {

class Counts : public ComponentOf<Counts> {
 public:
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override { ++updates; }
  int fixedUpdates = 0;
  int updates = 0;
};

class EngineLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    // The scene owns the component; the pointer kept here is good only while that scene and its
    // object live.
    Load([&](Scene& s) { counts = &s.CreateObject("Counts").AddComponent<Counts>(); });
  }
  Counts* counts = nullptr;
};

TEST_F(EngineLoopTest, PhysicsStepsFollowTheScaledTime) {
  Frames(3);  // 0.1 s: five steps of 0.02 s
  EXPECT_EQ(counts->fixedUpdates, 5);
  EXPECT_EQ(counts->updates, 3);
  // A scale of zero stops the physics steps but not the frames: Update still runs three more
  // times, from 3 to 6.
  Time::SetTimeScale(0);
  Frames(3);
  EXPECT_EQ(counts->fixedUpdates, 5) << "time stands still: no physics";
  EXPECT_EQ(counts->updates, 6);
}

TEST_F(EngineLoopTest, ClockAdvancesByTheClampedStepTimesTheScale) {
  Time::SetTimeScale(0.5f);
  // Ten seconds stands for a long stall. The step is clamped first and scaled after, so the
  // unscaled delta equals the cap and the scaled one is half of it.
  engine.Step(10.0f);
  const Clock& clock = engine.clock();
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, clock.maximumDeltaTime);
  EXPECT_FLOAT_EQ(clock.deltaTime, clock.maximumDeltaTime * 0.5f);
  // Time starts at zero, so after a single step it equals that step's delta.
  EXPECT_DOUBLE_EQ(clock.time, clock.deltaTime);
  EXPECT_EQ(clock.frameCount, 1);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineLoopTest, FixedStepFollowsTheTargetFrameRateAndRunForCountsGameSeconds) {
  Application::SetTargetFrameRate(60);
  engine.StepFixed();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  Application::SetTargetFrameRate(30);
  engine.RunFor(1.0f);
  // One frame from StepFixed plus thirty of 1/30 s for the one second of RunFor.
  EXPECT_EQ(engine.clock().frameCount, 31);
  Time::SetTimeScale(0);
  // Half a second at 30 frames a second is 15 more frames, 31 + 15 = 46. Counted in scaled time,
  // which stands still here, the run would never reach its end.
  engine.RunFor(0.5f);
  EXPECT_EQ(engine.clock().frameCount, 46) << "a paused game counts real time";
}

// Destroys its own object in the second frame.
class SecondFrameDestroyer : public ComponentOf<SecondFrameDestroyer> {
 public:
  void Update() override {
    if (Time::frameCount() == 2) Destroy(gameObject());
  }
};

// One drawing mode with the frame numbers expected from the step itself and those expected only
// once a picture is asked for.
struct PutOffCase {
  FrameDrawing drawing;
  std::vector<std::int64_t> drawnInTheirFrame;
  std::vector<std::int64_t> drawnWhenAsked;
};

class FrameDrawingTest : public EngineTest, public ::testing::WithParamInterface<PutOffCase> {};

// A picture is asked for after every frame; the second frame's end changes
// the scene, so it can only be drawn in its own frame.
TEST_P(FrameDrawingTest, FramesArePutOffOnlyWhileTheSceneStandsAsDrawn) {
  auto recorder = std::make_unique<FrameRecorder>(engine);
  // The engine takes ownership in the next statement, so this reference is the way left to read
  // the recorder.
  FrameRecorder& drawn = *recorder;
  engine.SetRenderBackend(std::move(recorder));
  engine.SetFrameDrawing(GetParam().drawing);
  Load([](Scene& s) { s.CreateObject("Doomed").AddComponent<SecondFrameDestroyer>(); });
  std::vector<std::int64_t> inTheirFrame, whenAsked;
  for (int frame = 0; frame < 3; ++frame) {
    engine.Step(kFrame);
    inTheirFrame.insert(inTheirFrame.end(), drawn.drawn.begin(), drawn.drawn.end());
    // Emptied after each half of the round, so that a frame drawn by the step is not counted again
    // as drawn on request.
    drawn.drawn.clear();
    engine.DrawPutOffFrame();
    whenAsked.insert(whenAsked.end(), drawn.drawn.begin(), drawn.drawn.end());
    drawn.drawn.clear();
  }
  EXPECT_EQ(inTheirFrame, GetParam().drawnInTheirFrame);
  EXPECT_EQ(whenAsked, GetParam().drawnWhenAsked);
}

// Frames 1 and 3 leave the scene as it was, so both lazy modes can draw them late. Frame 2
// destroys an object: WhenAPictureMayFollow draws it within its step, while OnlyWhenAsked has no
// picture of it at all, which is why 2 is in neither list.
INSTANTIATE_TEST_SUITE_P(
    Modes, FrameDrawingTest,
    ::testing::Values(PutOffCase{FrameDrawing::EveryFrame, {1, 2, 3}, {}},
                      PutOffCase{FrameDrawing::WhenAPictureMayFollow, {2}, {1, 3}},
                      PutOffCase{FrameDrawing::OnlyWhenAsked, {}, {1, 3}}));

// Notes where the engine opens and ends its write batches among the writes.
class BatchJournalStore : public MemoryPrefStore {
 public:
  // Only a reference is kept, so the journal must outlive the store.
  explicit BatchJournalStore(std::vector<std::string>& journal) : journal_(journal) {}
  void SetInt(std::string_view key, std::int32_t value) override {
    journal_.push_back("set " + std::string(key));
    // The base class still has to keep the value, because Saver reads its own last count back.
    MemoryPrefStore::SetInt(key, value);
  }
  void BeginBatch() override { journal_.push_back("begin"); }
  void EndBatch() override { journal_.push_back("end"); }

 private:
  std::vector<std::string>& journal_;
};

class Saver : public ComponentOf<Saver> {
 public:
  void Update() override { PlayerPrefs::SetInt("Frames", PlayerPrefs::GetInt("Frames") + 1); }
};

TEST_F(EngineTest, AFramesWritesAreOneBatchEndedWithTheFrame) {
  engine.SetPrefStore(std::make_unique<BatchJournalStore>(journal));
  Load([](Scene& s) { s.CreateObject("Saver").AddComponent<Saver>(); });
  Frames(2);
  // Written outside a step, so it stands in the journal without a begin and end around it.
  PlayerPrefs::SetInt("Between", 1);
  EXPECT_THAT(Take(), ::testing::ElementsAre("begin", "set Frames", "end", "begin", "set Frames",
                                             "end", "set Between"));
}

// Engines nest: destroying the inner one must make the outer one current again, not leave none.
TEST(EngineCurrentTest, NewestEngineIsCurrentUntilItGoes) {
  Engine outer(TestSettings());
  {
    Engine inner(TestSettings());
    EXPECT_EQ(&Engine::Current(), &inner);
  }
  EXPECT_EQ(&Engine::Current(), &outer);
}

}  // namespace
}  // namespace spindrop::testing
