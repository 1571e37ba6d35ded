#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/Routine.h"

namespace spindrop {

class Clock;
class Component;

namespace detail {
// One running routine: the outermost frame, the innermost frame now waiting
// (a child awaited by the outermost one, or the outermost itself) and its owner.
struct RoutineTask {
  std::uint64_t id = 0;
  Routine::Handle root;
  Routine::Handle current;
  Component* owner = nullptr;
  std::int64_t lastFrame = 0;  // frame of its last step: one step per frame
  bool dead = false;
  bool running = false;  // on the stack now: its frames must not be freed
};
}  // namespace detail

// Steps the routines once per frame. Stopping a routine only marks it; its
// frames are freed by Sweep once no frame of it is on the stack.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once; the routine then belongs to the owner.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const Component& owner, RoutineHandle handle);
  void StopAll(const Component& owner);
  // Ends every routine owned by the component or running its code (it is
  // being freed).
  void StopFor(const Component& component);
  // Ends the routines whose owner, or whose code's component, is on a
  // destroyed object.
  void StopDestroyed();
  bool IsRunning(std::uint64_t id) const;
  // Once per frame, after Update: resumes every routine whose wait is over.
  void ResumeAll();
  void Sweep();
  // Frees everything (engine shutdown).
  void Clear();
  int liveCount() const;

 private:
  void Resume(detail::RoutineTask& task);
  bool WaitOver(const detail::RoutineTask& task) const;
  void End(detail::RoutineTask& task);
  static bool OnDestroyedObject(const Component* component);
  detail::RoutineTask* Find(std::uint64_t id) const;

  const Clock& clock_;
  // Ordered by id, so a handle is found by binary search.
  std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
  std::uint64_t nextId_ = 0;
  // Some ended routine may still hold its frames: Sweep has work.
  bool unswept_ = false;
};

}  // namespace spindrop
