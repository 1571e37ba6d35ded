/*
 * Owns the coroutine frames of running routines and steps each at most once per frame. Start takes
 * the frame over, runs its first step and leaves a task record; ResumeAll later tests what the
 * task's current frame waits for and resumes it when that is over. All the ways of stopping go
 * through End, which only marks the task, and Sweep frees marked frames that are not on the stack.
 * Tasks live behind unique_ptr, so references to them hold while routine code adds more to the
 * list.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/common/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace spindrop {

using detail::RoutineTask;

namespace {

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Calls f with every frame of the task, innermost first.
template <class F>
bool AnyFrame(const RoutineTask& task, F f) {
  // Starts at the frame now waiting and follows the parent links to the outermost one, whose
  // parent is null; the walk stops at the first match.
  for (Routine::Handle h = task.current; h; h = h.promise().parent)
    if (f(h.promise())) return true;
  return false;
}

}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  if (!owner.registered_ || !owner.gameObject().activeInHierarchy() ||
      owner.gameObject().IsDestroyed()) {
    // Release has already taken the frame from the Routine, so nobody else would free it.
    frame.destroy();
    Debug::LogWarning("StartCoroutine on " + owner.TypeName() + " of \"" +
                      owner.gameObject().name() + "\": the object is not active in a scene");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = ++nextId_;
  task->root = task->current = frame;
  task->owner = &owner;
  frame.promise().task = task.get();
  ++owner.routineCount_;
  // The first step may start further routines and make tasks_ grow; this reference is to the
  // record itself and not to its slot, so it stays good.
  RoutineTask& started = *task;
  tasks_.push_back(std::move(task));
  Resume(started);
  return RoutineHandle(started.id);
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
  RoutineTask* task = Find(handle.id());
  // A handle given with another component as owner is ignored. An ended task has a null owner and
  // so matches nobody.
  if (task && task->owner == &owner) End(*task);
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& task : tasks_)
    if (task->owner == &owner) End(*task);
}

void RoutineScheduler::StopFor(const Component& component) {
  for (auto& task : tasks_) {
    if (task->dead) continue;
    // The owner alone is not enough: a routine owned by one component may be running, or awaiting,
    // a member function of another, and that frame would go on using the freed object.
    if (task->owner == &component ||
        AnyFrame(*task, [&](const Routine::promise_type& p) { return p.self == &component; }))
      End(*task);
  }
}

void RoutineScheduler::StopDestroyed() {
  for (auto& task : tasks_) {
    if (task->dead) continue;
    if (OnDestroyedObject(task->owner) ||
        AnyFrame(*task, [](const Routine::promise_type& p) { return OnDestroyedObject(p.self); }))
      End(*task);
  }
}

bool RoutineScheduler::OnDestroyedObject(const Component* component) {
  if (!component || !component->gameObject_) return false;
  return component->gameObject_->IsDestroyed();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  const RoutineTask* task = Find(id);
  return task && !task->dead;
}

void RoutineScheduler::ResumeAll() {
  // Routines started during this pass have had their step for this frame.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    // Resume stamps lastFrame, so a routine started in frame 12 is next stepped in frame 13. The
    // index loop reads the size anew each time, since a resumed routine may add tasks.
    if (task.dead || task.running || task.lastFrame >= clock_.frameCount) continue;
    if (WaitOver(task)) Resume(task);
  }
  Sweep();
}

bool RoutineScheduler::WaitOver(const RoutineTask& task) const {
  // Only the innermost frame's wait counts; the frames above it are waiting for it to finish.
  const RoutineWait& wait = task.current.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return clock_.time >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return clock_.unscaledTime >= wait.until;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::Routine:
      return !wait.predicate || wait.predicate();
  }
  return true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.current.resume();
  task.running = false;
  task.lastFrame = clock_.frameCount;
  if (!task.current.done()) return;
  // This copy keeps the exception alive apart from the frame that stored it. The task is ended
  // before the rethrow, so a finished coroutine is never resumed again. The throw leaves ResumeAll
  // ahead of its Sweep; unswept_ stays set and a later Sweep frees the frames.
  const std::exception_ptr error = task.current.promise().error;
  End(task);
  if (error) {
    Debug::LogError("A routine failed: " + Describe(error));
    std::rethrow_exception(error);
  }
}

void RoutineScheduler::End(RoutineTask& task) {
  // Keeps the owner's routineCount_ right when a task is ended twice: it is lowered once per task,
  // and StopAll relies on it to return early.
  if (task.dead) return;
  task.dead = true;
  unswept_ = true;
  if (task.owner) --task.owner->routineCount_;
  task.owner = nullptr;
}

void RoutineScheduler::Sweep() {
  if (!unswept_) return;
  // Cleared before the pass because the pass may set it again, for a task that was ended while
  // still running, such as a routine that stops itself.
  unswept_ = false;
  // Destroying the outermost frame destroys the awaited children it holds.
  std::erase_if(tasks_, [this](const std::unique_ptr<RoutineTask>& task) {
    if (!task->dead) return false;
    if (task->running) {
      unswept_ = true;  // freed once it is off the stack
      return false;
    }
    task->root.destroy();
    return true;
  });
}

void RoutineScheduler::Clear() {
  for (auto& task : tasks_) End(*task);
  Sweep();
}

int RoutineScheduler::liveCount() const {
  return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(),
                                        [](const auto& task) { return !task->dead; }));
}

RoutineTask* RoutineScheduler::Find(std::uint64_t id) const {
  // Ids rise with each push_back and erasing keeps the order, so the list stays sorted. With ids
  // 3, 5 and 9, a search for 6 lands on 9 and gives null. Ids start at 1, so an empty handle's 0
  // finds nothing.
  auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                             [](const auto& task, std::uint64_t key) { return task->id < key; });
  return it != tasks_.end() && (*it)->id == id ? it->get() : nullptr;
}

}  // namespace spindrop
