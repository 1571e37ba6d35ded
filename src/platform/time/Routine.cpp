/*
 * Links awaited routines into a chain of frames and records what the innermost one waits for.
 * Awaiting a child makes it the task's current frame, and finishing it hands control back to its
 * parent. The other awaiters only store a RoutineWait in the promise, which the scheduler tests
 * later.
 */
#include "platform/time/Routine.h"

#include "platform/Engine.h"
#include "platform/time/RoutineScheduler.h"

namespace spindrop {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  detail::RoutineTask* task = awaiting.promise().task;
  // A routine stopped from within goes no further, not even into a child.
  if (!task || task->dead) return std::noop_coroutine();
  promise_type& child = handle_.promise();
  child.task = task;
  child.parent = awaiting;
  task->current = handle_;
  // Returning the handle starts the child at once, within the same step.
  return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& finished = h.promise();
  detail::RoutineTask* task = finished.task;
  // A failed child does not resume its parent. It stays the task's current frame, so the scheduler
  // finds it done and reads its error.
  if (!finished.parent || !task || task->dead || finished.error) return std::noop_coroutine();
  task->current = finished.parent;
  return finished.parent;
}

bool RoutineHandle::Running() const {
  return id_ != 0 && Engine::HasCurrent() && Engine::Current().routines().IsRunning(id_);
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const {
  // The id is copied because the predicate outlives this call.
  const std::uint64_t id = id_;
  awaiting.promise().wait = RoutineWait{RoutineWait::Kind::Routine, 0.0,
                                        [id] { return !RoutineHandle(id).Running(); }};
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  h.promise().wait =
      RoutineWait{RoutineWait::Kind::ScaledSeconds, Engine::Current().clock().time + seconds, {}};
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  h.promise().wait = RoutineWait{RoutineWait::Kind::RealSeconds,
                                 Engine::Current().clock().unscaledTime + seconds, {}};
}

}  // namespace spindrop
