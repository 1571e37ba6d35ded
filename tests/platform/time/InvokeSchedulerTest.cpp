/*
 * Checks calls that a component schedules on itself by operation name, to run after a delay in
 * scaled time. Attacker declares its operations and records the frame of each attack; the fixture
 * puts one on an object in a loaded scene, and the tests step whole frames and compare. The
 * expected figures rest on a frame of about a thirtieth of a second, so 0.1 s is reached in the
 * third frame.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/EngineFixture.h"
#include "platform/time/InvokeScheduler.h"

namespace spindrop::testing {
namespace {

using ::testing::HasSubstr;

class Attacker : public ComponentOf<Attacker> {
 public:
  void Attack() {
    ++attacks;
    attackFrames.push_back(Time::frameCount());
  }
  // Schedules from inside a scheduled call: even with no delay, the attack waits for the next
  // frame.
  void Reload() { Invoke("Attack", 0.0f); }
  // Takes an argument, so that there is a declared operation which Invoke must refuse.
  void Aim(int) {}
  void DeclareOperations(OperationList& ops) const override {
    ops.Add("Attack", &Attacker::Attack);
    ops.Add("Reload", &Attacker::Reload);
    ops.Add("Aim", &Attacker::Aim);
  }
  int attacks = 0;
  std::vector<std::int64_t> attackFrames;
};

class InvokeSchedulerTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) { attacker = &s.CreateObject("A").AddComponent<Attacker>(); });
  }
  Attacker* attacker = nullptr;
};

TEST_F(InvokeSchedulerTest, CallRunsAtTheFirstFrameWhoseScaledTimeReachesIt) {
  attacker->Invoke("Attack", 0.1f);
  EXPECT_TRUE(attacker->IsInvoking("Attack"));
  EXPECT_FALSE(attacker->IsInvoking("Aim"));
  Frames(2);
  EXPECT_EQ(attacker->attacks, 0);
  Frames(1);
  EXPECT_EQ(attacker->attacks, 1);
  EXPECT_FALSE(attacker->IsInvoking("Attack"));
  Frames(5);
  EXPECT_EQ(attacker->attacks, 1) << "once";
}

// The earliest call decides when the scheduler next looks, whatever order
// the calls came in, and the next one takes over once it has run.
TEST_F(InvokeSchedulerTest, EachCallRunsInItsOwnFrameWhateverCameBeforeOrAfterIt) {
  const std::int64_t start = Time::frameCount();
  attacker->Invoke("Attack", 0.3f);
  attacker->Invoke("Attack", 0.1f);
  attacker->Invoke("Reload", 0.2f);
  Frames(12);
  // The reload at 0.2 s runs in frame 6, and the attack it schedules in frame 7.
  EXPECT_THAT(attacker->attackFrames, ::testing::ElementsAre(start + 3, start + 7, start + 9))
      << "at 0.1 s, in the frame after the reload at 0.2 s, at 0.3 s";
}

TEST_F(InvokeSchedulerTest, CallWaitsWhileTimeStandsStillAndRunsOnAHiddenObject) {
  attacker->Invoke("Attack", 0.05f);
  Time::SetTimeScale(0.0f);
  attacker->gameObject().SetActive(false);
  // Five frames would cover 0.05 s three times over, but at a scale of 0 they add nothing.
  Frames(5);
  EXPECT_EQ(attacker->attacks, 0);
  Time::SetTimeScale(1.0f);
  Frames(2);
  EXPECT_EQ(attacker->attacks, 1);
}

TEST_F(InvokeSchedulerTest, CancelDropsPendingCalls) {
  attacker->Invoke("Attack", 0.0f);
  attacker->Invoke("Attack", 0.0f);
  // One cancel by name drops both calls; the cancel without a name further down drops whatever is
  // pending.
  attacker->CancelInvoke("Attack");
  EXPECT_FALSE(attacker->IsInvoking("Attack"));
  attacker->Invoke("Attack", 0.0f);
  attacker->CancelInvoke();
  Frames(1);
  EXPECT_EQ(attacker->attacks, 0);
}

TEST_F(InvokeSchedulerTest, CallIsDroppedWithItsObject) {
  attacker->Invoke("Attack", 0.0f);
  Destroy(attacker->gameObject());
  // The call is gone at once, before any frame has run. The component can still be asked, as a
  // destroy takes effect at the end of the frame.
  EXPECT_FALSE(attacker->IsInvoking("Attack"));
  EXPECT_NO_THROW(Frames(2));
  EXPECT_EQ(engine.invokes().pendingCount(), 0);
}

TEST_F(InvokeSchedulerTest, UnknownOrArgumentTakingOperationIsRefusedByName) {
  try {
    attacker->Invoke("Atack", 1.0f);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr("Atack"));
    EXPECT_THAT(e.what(), HasSubstr("Attacker"));
  }
  EXPECT_THROW(attacker->Invoke("Aim", 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace spindrop::testing
