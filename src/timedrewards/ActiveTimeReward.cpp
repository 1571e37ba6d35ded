/*
 * Counts seconds in a coroutine and invokes the reward callbacks when a span is full. Each tick of
 * Run adds one to timePass and calls Check, which pays if due and then writes count and index to
 * the file. Start must come before Run, whose loop ends at once while run is false.
 */
#include "timedrewards/ActiveTimeReward.h"

#include "platform/common/Saturating.h"
#include "timedrewards/SaveRewardActive.h"
#include "timedrewards/SpanSequence.h"

namespace spindrop {

ActiveTimeReward::ActiveTimeReward(std::string rewardName, std::int32_t seconds)
    : ActiveTimeReward(std::move(rewardName), seconds, 0, 0) {}

ActiveTimeReward::ActiveTimeReward(std::string rewardName, std::int32_t seconds,
                                   std::int32_t minutes)
    : ActiveTimeReward(std::move(rewardName), seconds, minutes, 0) {}

// Members initialize in declared order, so timeSeconds is ready when path falls back to it for a
// name: 30 s, 1 min and 1 h give 3690.
ActiveTimeReward::ActiveTimeReward(std::string rewardName, std::int32_t seconds,
                                   std::int32_t minutes, std::int32_t hours)
    : timeSeconds(seconds + 60 * minutes + 3600 * hours),
      path(TimerFile::NameOrDefault(std::move(rewardName), std::to_string(timeSeconds))),
      file_(path) {
  Load();
}

ActiveTimeReward::ActiveTimeReward(std::string rewardName, std::vector<std::int32_t> seconds,
                                   bool reset)
    : seq(std::move(seconds)),
      path(TimerFile::NameOrDefault(std::move(rewardName), SpanSequence::Describe(seq))),
      isSeq(true),
      reset(reset),
      file_(path) {
  Load();
}

void ActiveTimeReward::Check() {
  if (isSeq)
    CheckSequence();
  else
    CheckSingle();
  Save(timePass, index);
}

void ActiveTimeReward::CheckSequence() {
  // A sequence that has run out (no reset) names no span and pays no more.
  if (!SpanSequence::HasSpan(seq, index) || timePass < seq[index]) return;
  // Advanced before the call, so callbacks receive the index of the following span; a single span
  // hands over its index unchanged.
  index = SpanSequence::Next(seq, index, reset);
  reward.Invoke(index);
  timePass = 0;
}

void ActiveTimeReward::CheckSingle() {
  if (timePass < timeSeconds) return;
  reward.Invoke(index);
  timePass = 0;
}

std::optional<double> ActiveTimeReward::SecondsLeft() const {
  if (isSeq && !SpanSequence::HasSpan(seq, index)) return std::nullopt;
  const double span = isSeq ? seq[index] : timeSeconds;
  return span - timePass;
}

// Without a readable save, the timer starts from zero and writes that state out at once.
void ActiveTimeReward::Load() {
  if (const auto save = file_.Read<SaveRewardActive>()) {
    timePass = save->timePass;
    index = save->index;
    return;
  }
  timePass = 0;
  index = 0;
  Save(timePass, index);
}

void ActiveTimeReward::Save(std::int32_t value, std::int32_t savedIndex) {
  file_.Write(SaveRewardActive{value, savedIndex});
}

void ActiveTimeReward::Start() {
  run = true;
  Load();
}

void ActiveTimeReward::Stop() {
  Save(timePass, index);
  run = false;
}

Routine ActiveTimeReward::Run() {
  while (run) {
    co_await WaitForSeconds{1.0f};
    // A sequence that has run out no longer resets the count, so it keeps growing; saturating
    // stops it from overflowing.
    timePass = SaturatingAdd(timePass, 1);
    Check();
  }
}

}  // namespace spindrop
