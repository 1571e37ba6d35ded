/*
 * Samples a target's speed, rotation and boss hints frame by frame and checks how the motion modes
 * change them. A test picks a mode and a range of delays with WithMotion, starts a unit in a
 * TargetField and lets Record collect one Sample per frame; SignFlips and HintChanges then reduce
 * the samples to moments of change. Delays vary from run to run, so the tests check bounds and the
 * relation between changes. Record samples only after its first step, so a caller has to read the
 * starting state before it and pass that on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameflow/GameControl.h"
#include "platform/time/Time.h"
#include "targets/Enemy.h"
#include "targets/RotateHelperImage.h"
#include "targets/TargetField.h"

namespace spindrop {
namespace {

using Mode = Enemy_Setup::Mode;

constexpr double kFrame = 1.0 / 30.0;
// About 0.083 s. A change that falls due between two frames is seen only at the next sample, and
// both ends of an interval can be late in this way.
constexpr double kTolerance = 2.5 * kFrame;

struct Sample {
  double time;
  float speed;
  float rotation;
  // The two hints are the active states of rotateHelperImage_1 and rotateHelperImage_2. Both are
  // on before a boss's first change, hence the true, true that callers pass to HintChanges.
  bool positiveHint;
  bool negativeHint;
};

// Steps frames for the given game seconds, sampling the body after each.
std::vector<Sample> Record(TargetField& field, Enemy& body, double seconds) {
  std::vector<Sample> samples;
  const double end = Time::time() + seconds;
  // The 1e-6 keeps rounding in the summed frame times from adding one more frame at the end.
  while (Time::time() < end - 1e-6) {
    field.Frames(1);
    samples.push_back({Time::time(), body._rotateSpeed, body.transform().localRotation(),
                       body.rotateHelperImage_1->gameObject().activeSelf(),
                       body.rotateHelperImage_2->gameObject().activeSelf()});
  }
  return samples;
}

// Times at which the speed's sign (or its value) differs from the sample before.
std::vector<double> SignFlips(const std::vector<Sample>& samples, float startSpeed) {
  std::vector<double> flips;
  float previous = startSpeed;
  for (const Sample& s : samples) {
    // Zero counts as not positive. From a start of 50, the speeds 0, -50, 50 give two flips: one
    // at 0 and one at the last 50, but none between 0 and -50.
    if ((s.speed > 0) != (previous > 0)) flips.push_back(s.time);
    previous = s.speed;
  }
  return flips;
}

// Returns indexes and not times, so that a caller can read the whole Sample, speed included. The
// two flags are the hint states before the first sample and then carry those of the sample before.
std::vector<std::size_t> HintChanges(const std::vector<Sample>& samples, bool positive,
                                     bool negative) {
  std::vector<std::size_t> changes;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].positiveHint != positive || samples[i].negativeHint != negative)
      changes.push_back(i);
    positive = samples[i].positiveHint;
    negative = samples[i].negativeHint;
  }
  return changes;
}

TargetField::Options WithMotion(Mode mode, float minSwitch, float maxSwitch) {
  // Captures by value, because the lambda runs after this function has returned and its parameters
  // are gone.
  return {.configureTemplate = [=](Enemy& body, MovingEnemy&) {
    body._mode = mode;
    body._minTimeToSwitch = minSwitch;
    body._maxTimeToSwitch = maxSwitch;
  }};
}

TEST(EnemyMotionTest, DefaultTurnsAtItsSpeedOnlyWhilePlayGoesOn) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  const float speed = body._rotateSpeed;
  const float before = body.transform().localRotation();
  const double start = Time::time();
  field.Frames(30);
  // The slack is what the body turns in 0.01 s. A frame is about 0.033 s, so a single frame of
  // turning too many or too few fails.
  EXPECT_NEAR(body.transform().localRotation() - before, speed * (Time::time() - start),
              0.01 * std::abs(speed));

  field.SetPaused(true);
  const float paused = body.transform().localRotation();
  field.Frames(30);
  EXPECT_EQ(body.transform().localRotation(), paused);
  EXPECT_EQ(body._rotateSpeed, speed);
}

TEST(EnemyMotionTest, SpeedChangingKeepsItsDirectionWithWholeSpeeds) {
  TargetField field(WithMotion(Mode::SpeedChanging, 1.0f, 2.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  // Made negative so that a speed drawn from the range of 30 to 90 has to take over the sign to
  // pass.
  body._rotateSpeed = -std::abs(body._rotateSpeed);
  float previous = body._rotateSpeed;
  int changes = 0;
  for (const Sample& s : Record(field, body, 15.0)) {
    if (s.speed == previous) continue;
    ++changes;
    previous = s.speed;
    EXPECT_EQ(s.speed, std::trunc(s.speed));
    EXPECT_GE(s.speed, -90.0f);
    EXPECT_LE(s.speed, -30.0f);
  }
  // Delays of at most 2 s leave room for about 7 changes in 15 s. A draw that repeats the current
  // speed is skipped above and not counted, so fewer are asked for.
  EXPECT_GE(changes, 5);
}

TEST(EnemyMotionTest, RotateChangingReversesFirstWithinTheShortDelayThenWithinTheRange) {
  TargetField field(WithMotion(Mode::RotateChanging, 2.0f, 4.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  const double born = Time::time();
  const float startSpeed = body._rotateSpeed;
  const std::vector<Sample> samples = Record(field, body, 24.0);
  const std::vector<double> flips = SignFlips(samples, startSpeed);
  // With the first reversal by 2 s and the others at most 4 s apart, flips come no later than
  // about 2, 6, 10, 14, 18 and 22 s, so 5 leaves one to spare.
  ASSERT_GE(flips.size(), 5u);
  // The first delay is bounded by the minimum of the range, 2 s, and has no lower bound here; the
  // later ones lie between 2 and 4 s.
  EXPECT_LE(flips[0] - born, 2.0 + kTolerance);
  // Both start outside the range of 2 to 4 s, so the first interval replaces them.
  double shortest = 10, longest = 0;
  for (std::size_t i = 1; i < flips.size(); ++i) {
    const double interval = flips[i] - flips[i - 1];
    EXPECT_GE(interval, 2.0 - kTolerance);
    EXPECT_LE(interval, 4.0 + kTolerance);
    shortest = std::min(shortest, interval);
    longest = std::max(longest, interval);
  }
  EXPECT_GT(longest - shortest, 0.2) << "each delay is drawn afresh";
  for (const Sample& s : samples) EXPECT_EQ(std::abs(s.speed), body.beginSpeed);
}

TEST(EnemyMotionTest, BreakerStopsOrResumesAtItsFirstSpeedInThePositiveDirection) {
  TargetField field(WithMotion(Mode::Breaker, 1.0f, 2.0f));
  field.SetPaused(true);  // nothing is scheduled until play goes on
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  // A change leads to 0 or to +beginSpeed, so with a negative start the first sample that differs
  // marks the first change, whichever it is.
  body._rotateSpeed = -body.beginSpeed;
  field.SetPaused(false);
  field.Frames(1);  // the controller lets play go on; the first change is scheduled
  const double born = Time::time();
  bool resumed = false;
  double firstChange = -1;
  for (const Sample& s : Record(field, body, 20.0)) {
    if (s.speed == -body.beginSpeed) continue;
    if (firstChange < 0) firstChange = s.time - born;
    EXPECT_TRUE(s.speed == 0.0f || s.speed == body.beginSpeed) << s.speed;
    resumed |= s.speed == body.beginSpeed;
  }
  ASSERT_GE(firstChange, 0.0);
  // The first delay may be nothing or the minimum of 1 s. A value between them, such as 0.5 s,
  // meets neither condition and fails.
  const bool atZero = firstChange <= kTolerance;
  const bool atOne = std::abs(firstChange - 1.0) <= kTolerance;
  EXPECT_TRUE(atZero || atOne) << "first stop or resume after " << firstChange << " s";
  EXPECT_TRUE(resumed);
}

TEST(EnemyMotionTest, UniversalNeverTurnsNorSchedules) {
  // With delays of 0 to 1 s, a mode that schedules changes would show one well within the 3 s
  // below.
  TargetField field(WithMotion(Mode::Universal, 0.0f, 1.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  const float speed = body._rotateSpeed;
  const float rotation = body.transform().localRotation();
  field.RunFor(3.0f);
  EXPECT_EQ(body._rotateSpeed, speed);
  EXPECT_EQ(body.transform().localRotation(), rotation);
  // A pending change would not show in the speed yet, so the names used for Invoke are asked about
  // as well.
  for (const char* change : {"ChangeSpeed", "ChangeRotation", "SharpBreak"})
    EXPECT_FALSE(body.IsInvoking(change));
}

TEST(EnemyMotionTest, ReversingBossSetsItsHintsOneSecondBeforeEachReversal) {
  TargetField field(WithMotion(Mode::RotateChanging, 2.0f, 4.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit(0.0f, /*boss=*/true));
  const float startSpeed = body._rotateSpeed;
  const std::vector<Sample> samples = Record(field, body, 20.0);
  const std::vector<double> flips = SignFlips(samples, startSpeed);
  const std::vector<std::size_t> hints = HintChanges(samples, true, true);
  ASSERT_GE(flips.size(), 4u);
  // Starts at the second reversal: the first has only an upper bound on its delay, so a full
  // second of warning before it is not assured.
  for (std::size_t k = 1; k < flips.size(); ++k) {
    SCOPED_TRACE("reversal at " + std::to_string(flips[k]));
    auto closest = std::min_element(hints.begin(), hints.end(), [&](std::size_t a, std::size_t b) {
      return std::abs(samples[a].time - (flips[k] - 1)) <
             std::abs(samples[b].time - (flips[k] - 1));
    });
    // min_element returns end() when there were no hint changes, and that must not be dereferenced
    // below.
    ASSERT_NE(closest, hints.end());
    const Sample& set = samples[*closest];
    EXPECT_NEAR(set.time, flips[k] - 1.0, kTolerance);
    // At this sample the reversal is still a second away, so the hint that is on stands for the
    // present direction and not for the coming one.
    EXPECT_EQ(set.positiveHint, set.speed > 0);
    EXPECT_EQ(set.negativeHint, !(set.speed > 0));
  }
}

TEST(EnemyMotionTest, ShortFirstDelaySetsTheBossHintsAtTheNextFrame) {
  TargetField field(WithMotion(Mode::RotateChanging, 0.5f, 3.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit(0.0f, /*boss=*/true));
  // The first delay is at most 0.5 s, so the moment one second before the reversal has already
  // passed and the hints cannot wait for it. They start out equal, so a difference shows that they
  // were set.
  field.Frames(2);
  EXPECT_NE(body.rotateHelperImage_1->gameObject().activeSelf(),
            body.rotateHelperImage_2->gameObject().activeSelf());
}

TEST(EnemyMotionTest, HintsAreNeverTouchedInTheDemoOrForOrdinaryTargets) {
  for (bool boss : {true, false}) {
    SCOPED_TRACE(boss ? "demo boss" : "ordinary target");
    TargetField field(WithMotion(Mode::RotateChanging, 0.5f, 2.0f));
    // One flag covers both cases: a boss inside the demo, then an ordinary target outside it.
    field.control->isDemo_ = boss;
    Enemy& body = TargetField::BodyOf(field.MakeStartedUnit(0.0f, boss));
    const float startSpeed = body._rotateSpeed;
    const std::vector<Sample> samples = Record(field, body, 8.0);
    // Without reversals, untouched hints would prove nothing.
    EXPECT_GE(SignFlips(samples, startSpeed).size(), 3u);
    EXPECT_TRUE(HintChanges(samples, true, true).empty());
  }
}

TEST(EnemyMotionTest, PendingChangeRunsDuringAPauseAndTheNextWaitsForPlay) {
  // Equal bounds fix each later delay at 1 s; the first may still be shorter.
  TargetField field(WithMotion(Mode::RotateChanging, 1.0f, 1.0f));
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  const float startSpeed = body._rotateSpeed;
  while (body._rotateSpeed == startSpeed && Time::time() < 2.0) field.Frames(1);
  ASSERT_NE(body._rotateSpeed, startSpeed) << "the first reversal comes within 1 s";
  const double firstFlip = Time::time();

  // Stops halfway through the 1 s delay, so the pending reversal falls due about 0.5 s into the
  // pause.
  field.RunFor(0.5f);
  field.SetPaused(true);
  const float pausedRotation = body.transform().localRotation();
  const float pausedSpeed = body._rotateSpeed;
  const std::vector<Sample> paused = Record(field, body, 2.5);
  const std::vector<double> duringPause = SignFlips(paused, pausedSpeed);
  // The 2.5 s of pause would hold further reversals if each one went on to schedule the next.
  ASSERT_EQ(duringPause.size(), 1u)
      << "the pending reversal still runs, and nothing new is scheduled";
  EXPECT_NEAR(duringPause[0], firstFlip + 1.0, kTolerance);
  for (const Sample& s : paused) EXPECT_EQ(s.rotation, pausedRotation);

  field.SetPaused(false);
  const double resumed = Time::time();
  const std::vector<Sample> after = Record(field, body, 1.5);
  const std::vector<double> afterPause = SignFlips(after, paused.back().speed);
  // The 1.5 s window holds the reversal due at 1 s but not the one due at 2 s.
  ASSERT_EQ(afterPause.size(), 1u);
  // The tolerance is doubled because noticing that play goes on and then running the delay can
  // each end late.
  EXPECT_NEAR(afterPause[0], resumed + 1.0, 2 * kTolerance);
  EXPECT_NE(after.back().rotation, pausedRotation);
}

TEST(EnemyMotionTest, ChangeOperationsFollowTheirRules) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  body._minRotateSpeed = 30.0f;
  body._maxRotateSpeed = 90.0f;
  body._rotateSpeed = 0.0f;  // exactly 0 counts as negative
  // The changes are called directly with no frame between them, so nothing scheduled can step in.
  // ChangeSpeed keeps the sign and ChangeRotation turns it: a draw of -45 becomes 45, and the next
  // draw stays positive.
  body.ChangeSpeed();
  EXPECT_LE(body._rotateSpeed, -30.0f);
  EXPECT_GE(body._rotateSpeed, -90.0f);
  body.ChangeRotation();
  EXPECT_GE(body._rotateSpeed, 30.0f);
  body.ChangeSpeed();
  EXPECT_GE(body._rotateSpeed, 30.0f);
  EXPECT_EQ(body._rotateSpeed, std::trunc(body._rotateSpeed));
}

}  // namespace
}  // namespace spindrop
