/*
 * Measures wall-clock time since the last payment and pays when a caller's Check finds the span
 * exceeded. Construction loads the saved state, and each payment writes it back, so memory and
 * file advance together. Single spans and sequences share the file format and differ in how the
 * index is used.
 */
#include "timedrewards/TimeReward.h"

#include "timedrewards/SaveDateTime.h"
#include "timedrewards/SpanSequence.h"

namespace spindrop {

TimeReward::TimeReward(std::string rewardName, std::int32_t seconds)
    : TimeReward(std::move(rewardName), seconds, 0, 0) {}

TimeReward::TimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes)
    : TimeReward(std::move(rewardName), seconds, minutes, 0) {}

// Members are initialized in the order they are declared: timeSeconds must precede path, whose
// default name uses it, and path must precede file_. 0 seconds, 30 minutes and 2 hours give 9000.
TimeReward::TimeReward(std::string rewardName, std::int32_t seconds, std::int32_t minutes,
                       std::int32_t hours)
    : timeSeconds(seconds + 60 * minutes + 3600 * hours),
      path(TimerFile::NameOrDefault(std::move(rewardName), std::to_string(timeSeconds))),
      file_(path) {
  Load();
}

TimeReward::TimeReward(std::string rewardName, std::vector<std::int32_t> seconds, bool reset)
    : seq(std::move(seconds)),
      path(TimerFile::NameOrDefault(std::move(rewardName), SpanSequence::Describe(seq))),
      isSeq(true),
      reset(reset),
      file_(path) {
  Load();
}

void TimeReward::Check() {
  const double elapsed = LocalClock::Now().SecondsSince(lastTime);
  if (isSeq)
    CheckSequence(elapsed);
  else
    CheckSingle(elapsed);
}

std::optional<double> TimeReward::SecondsLeft() const {
  // Guards seq[index] below, as the index may come from a file.
  if (isSeq && !SpanSequence::HasSpan(seq, index)) return std::nullopt;
  const double span = isSeq ? seq[index] : timeSeconds;
  return span - LocalClock::Now().SecondsSince(lastTime);
}

void TimeReward::CheckSequence(double elapsed) {
  // A sequence that has run out (no reset) names no span and pays no more.
  if (!SpanSequence::HasSpan(seq, index) || !(elapsed > seq[index])) return;
  reward.Invoke(index);
  index = SpanSequence::Next(seq, index, reset);
  // The next wait starts at the payment, not when it fell due: a 5-second span checked after 12
  // seconds pays once, and the extra 7 are dropped.
  lastTime = LocalClock::Now();
  Save(lastTime, index);
}

void TimeReward::CheckSingle(double elapsed) {
  if (!(elapsed > timeSeconds)) return;
  reward.Invoke(index);
  lastTime = LocalClock::Now();
  Save(lastTime, 0);
}

void TimeReward::Load() {
  if (const auto save = file_.Read<SaveDateTime>()) {
    lastTime = save->time;
    index = save->index;
    return;
  }
  // A first run counts from now, so the first payment is a full span away; saving at once keeps
  // that start across a restart.
  lastTime = LocalClock::Now();
  index = 0;
  Save(lastTime, index);
}

void TimeReward::Save(DateTime value, std::int32_t savedIndex) {
  file_.Write(SaveDateTime{value, savedIndex});
}

}  // namespace spindrop
