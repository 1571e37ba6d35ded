/*
 * Drives coroutines through the engine frame by frame and reads their course from a shared
 * journal. Runner's routines write lines as they advance; the tests start them on a component with
 * StartCoroutine, step frames, and compare what Take gives back since the last call. This makes
 * the order of steps visible, between routines as well as within one. Two runners, a and b, on
 * separate objects tell apart the component that owns a routine from the one whose code it runs.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/EngineFixture.h"
#include "platform/time/Routine.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes when it goes: shows when a routine's frame is freed.
struct FrameTracer {
  std::vector<std::string>* journal;
  ~FrameTracer() { journal->push_back("frame freed"); }
};

class Runner : public ComponentOf<Runner> {
 public:
  explicit Runner(std::vector<std::string>& journal) : journal_(&journal) {}

  // The tag is taken by value, so the coroutine frame keeps its own copy across suspensions.
  // Steps("s", 2) notes s0, s1 and s.end, with one frame from each to the next.
  Routine Steps(std::string tag, int count) {
    for (int i = 0; i < count; ++i) {
      Note(tag + std::to_string(i));
      co_await NextFrame{};
    }
    Note(tag + ".end");
  }
  Routine Waits(float seconds) {
    co_await WaitForSeconds{seconds};
    Note("waited");
  }
  Routine WaitsRealtime(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    Note("waited");
  }
  Routine StopsItself() {
    // Lives in the coroutine frame, so its destructor notes the moment that frame is freed.
    FrameTracer tracer{journal_};
    Note("before");
    StopAllCoroutines();
    Note("after stop");
    co_await NextFrame{};
    Note("never");
  }
  Routine Parent() {
    Note("parent.start");
    // Child is awaited directly and not passed to StartCoroutine, so it runs as a part of this
    // routine.
    co_await Child();
    Note("parent.after");
    co_await NextFrame{};
    Note("parent.end");
  }
  Routine Child() {
    Note("child.start");
    co_await NextFrame{};
    Note("child.end");
  }
  Routine Joins(RoutineHandle other) {
    co_await other;
    Note("joined");
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }

 private:
  void Note(std::string line) { journal_->push_back(std::move(line)); }
  std::vector<std::string>* journal_;
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      a = &s.CreateObject("A").AddComponent<Runner>(journal);
      b = &s.CreateObject("B").AddComponent<Runner>(journal);
    });
  }
  // Frames until the journal has the line, at most `limit`.
  int FramesUntil(const std::string& line, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Step(kFrame);
      if (std::find(journal.begin(), journal.end(), line) != journal.end()) return frame;
    }
    return -1;
  }
  Runner* a = nullptr;
  Runner* b = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
  a->StartCoroutine(a->Steps("s", 2));
  EXPECT_THAT(Take(), ElementsAre("s0"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("s1"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("s.end"));
}

// Starts a routine from its Update, in its first frame only.
class StartsInUpdate : public ComponentOf<StartsInUpdate> {
 public:
  explicit StartsInUpdate(Runner& runner) : runner_(&runner) {}
  void Update() override {
    if (!started_) runner_->StartCoroutine(runner_->Steps("u", 1));
    started_ = true;
  }

 private:
  Runner* runner_;
  bool started_ = false;
};

TEST_F(RoutineTest, RoutineStartedDuringUpdateWaitsForTheNextFrame) {
  scene().Find("A")->AddComponent<StartsInUpdate>(*a);
  Frames(1);
  // Only u0: a routine started in Update is not stepped again later in the same frame.
  EXPECT_THAT(Take(), ElementsAre("u0"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("u.end"));
}

TEST_F(RoutineTest, WaitsCountScaledOrRealTime) {
  // 0.1 s is three frames of 1/30 s; at half time scale the same wait takes six. With the scale at
  // zero a scaled wait would not end, while the real-time one still takes three.
  a->StartCoroutine(a->Waits(0.1f));
  EXPECT_EQ(FramesUntil("waited"), 3);
  Take();
  Time::SetTimeScale(0.5f);
  a->StartCoroutine(a->Waits(0.1f));
  EXPECT_EQ(FramesUntil("waited"), 6);
  Take();
  Time::SetTimeScale(0.0f);
  a->StartCoroutine(a->WaitsRealtime(0.1f));
  EXPECT_EQ(FramesUntil("waited"), 3);
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
  int tests = 0;
  bool done = false;
  // The pointers come in as parameters because these are copied into the coroutine frame, whereas
  // captures would stay in the lambda object.
  auto waits = [](int* tests, bool* done) -> Routine {
    co_await WaitUntil{[=] {
      ++*tests;
      return *done;
    }};
  };
  RoutineHandle handle = a->StartCoroutine(waits(&tests, &done));
  EXPECT_EQ(tests, 1) << "tested once when the wait begins";
  Frames(3);
  EXPECT_EQ(tests, 4);
  done = true;
  Frames(1);
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, StopAllCoroutinesFromInsideEndsOnlyThatComponentsRoutinesAfterItsStep) {
  b->StartCoroutine(b->Steps("b", 3));
  a->StartCoroutine(a->Steps("a", 3));
  Take();
  a->StartCoroutine(a->StopsItself());
  EXPECT_THAT(Take(), ElementsAre("before", "after stop"))
      << "the frame lives on until the routine suspends";
  Frames(2);
  // b was started first, so b1 comes before a's stopped frame is freed. There is no a1: the stop
  // also ended a's Steps routine.
  EXPECT_THAT(Take(), ElementsAre("b1", "frame freed", "b2"));
}

TEST_F(RoutineTest, RoutineBelongsToTheComponentThatStartedItNotToItsCode) {
  b->StartCoroutine(a->Steps("x", 5));
  a->gameObject().SetActive(false);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("x0", "x1")) << "hiding the code's object changes nothing";
  b->gameObject().SetActive(false);
  // A frame passes while b is hidden; showing it again afterwards does not bring the routine back.
  Frames(1);
  b->gameObject().SetActive(true);
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty()) << "hiding the owner's object ends it for good";
}

TEST_F(RoutineTest, DestroyingTheCodesObjectEndsTheRoutine) {
  b->StartCoroutine(a->Steps("x", 5));
  // The routine runs a's code with a as its this, so it cannot go on once a is gone, although its
  // owner b still lives.
  Destroy(a->gameObject());
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("x0"));
}

TEST_F(RoutineTest, AwaitedChildRunsAtOnceAndItsEndResumesTheParentInTheSameFrame) {
  a->StartCoroutine(a->Parent());
  EXPECT_THAT(Take(), ElementsAre("parent.start", "child.start"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("child.end", "parent.after"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("parent.end"));
}

TEST_F(RoutineTest, StoppingTheOwnerEndsParentAndChild) {
  a->StartCoroutine(a->Parent());
  Take();
  a->StopAllCoroutines();
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(RoutineTest, HandlesReportRunningStopAndCanBeAwaited) {
  RoutineHandle steps = a->StartCoroutine(a->Steps("s", 2));
  b->StartCoroutine(b->Joins(steps));
  EXPECT_TRUE(steps.Running());
  Take();
  // Steps notes s1 in the first frame and ends in the second; the waiting routine goes on in that
  // same frame.
  EXPECT_EQ(FramesUntil("joined"), 2);
  EXPECT_FALSE(steps.Running());

  RoutineHandle stopped = a->StartCoroutine(a->Steps("t", 9));
  b->StopCoroutine(stopped);
  EXPECT_TRUE(stopped.Running()) << "only its owner stops it";
  a->StopCoroutine(stopped);
  EXPECT_FALSE(stopped.Running());
}

TEST_F(RoutineTest, RoutineOnAHiddenObjectDoesNotStart) {
  a->gameObject().SetActive(false);
  RoutineHandle handle = a->StartCoroutine(a->Steps("s", 1));
  EXPECT_FALSE(handle.Running());
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(RoutineTest, ExceptionInARoutineLeavesStep) {
  a->StartCoroutine(a->Throws());
  // The exception passes out of the frame step to the caller; the next frame shows it is not
  // thrown again.
  EXPECT_THROW(Frames(1), std::runtime_error);
  EXPECT_NO_THROW(Frames(1)) << "the failed routine is gone";
}

}  // namespace
}  // namespace spindrop::testing
