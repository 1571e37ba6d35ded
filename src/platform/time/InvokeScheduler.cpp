/*
 * Keeps a list of delayed calls and runs each one, by way of the target's operation table, once
 * the scaled clock has reached its due time. Schedule looks the operation up at once and stores a
 * pointer to it, so a wrong name fails where the call is made and not later. Cancelling and
 * dropping only mark entries dead; RunDue erases them before and after its pass. nextDue_ and
 * hasDead_ let RunDue return without walking the list on frames with nothing to do.
 */
#include "platform/time/InvokeScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/common/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"
#include "platform/time/Time.h"

namespace spindrop {

void InvokeScheduler::Schedule(Component& target, std::string name, float delaySeconds) {
  const Operation* operation = target.Operations().Find(name);
  if (!operation)
    throw std::invalid_argument("Invoke: " + target.TypeName() + " has no operation \"" + name + "\"");
  if (!operation->args.empty())
    throw std::invalid_argument("Invoke: " + target.TypeName() + "." + name +
                                " takes arguments; a delayed call passes none");
  if (!target.gameObject().scene()) {
    Debug::LogError("Invoke \"" + name + "\" on " + target.TypeName() + " of \"" +
                    target.gameObject().name() + "\": the object is not in a scene");
    return;
  }
  if (target.gameObject().IsDestroyed()) return;
  // The due time is an absolute clock reading: at time 10.0 a delay of 1.5 gives 11.5. A zero or
  // negative delay still waits for RunDue.
  calls_.push_back({&target, std::move(name), operation, clock_.time + delaySeconds, false});
  NoteDue(calls_.back().due);
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.dead && call.target == &target && call.name == name;
  });
}

void InvokeScheduler::Cancel(const Component& target, std::string_view name) {
  // Marks and does not erase, because an operation may cancel calls while RunDue is walking the
  // list by index.
  for (Call& call : calls_)
    if (call.target == &target && call.name == name) call.dead = hasDead_ = true;
}

void InvokeScheduler::CancelAll(const Component& target) {
  for (Call& call : calls_)
    if (call.target == &target) call.dead = hasDead_ = true;
}

void InvokeScheduler::DropDestroyed() {
  for (Call& call : calls_)
    if (!call.dead && call.target->gameObject().IsDestroyed()) call.dead = hasDead_ = true;
}

void InvokeScheduler::RunDue() {
  if (clock_.time < nextDue_ && !hasDead_) return;
  EraseDead();
  // Calls scheduled by these calls wait for the next frame at the earliest.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].dead || clock_.time < calls_[i].due) continue;
    // Marked before the call, so the operation sees itself as no longer pending and may schedule
    // itself again. Target and operation are read out first because a Schedule inside the call can
    // move the vector's entries.
    calls_[i].dead = true;
    Component& target = *calls_[i].target;
    const Operation& operation = *calls_[i].operation;
    operation.call(target, {});
  }
  EraseDead();
  // NoteDue can only lower nextDue_, so it is rebuilt from infinity over the calls that remain.
  nextDue_ = std::numeric_limits<double>::infinity();
  for (const Call& call : calls_) NoteDue(call.due);
}

int InvokeScheduler::pendingCount() const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& call) { return !call.dead; }));
}

void InvokeScheduler::EraseDead() {
  std::erase_if(calls_, [](const Call& call) { return call.dead; });
  hasDead_ = false;
}

// A due time that is not a number is never waited for: the loop runs its call at once.
void InvokeScheduler::NoteDue(double due) {
  // std::min would keep the old nextDue_ when given a NaN, and RunDue's early return could then
  // hold the call back.
  nextDue_ = std::min(nextDue_, std::isnan(due) ? -std::numeric_limits<double>::infinity() : due);
}

}  // namespace spindrop
