#pragma once

#include <functional>
#include <vector>

namespace spindrop {

class Clock;

// Where the services put their callbacks: each runs on the main loop, in the
// frame after the real (unscaled) seconds it was posted for, never from
// another thread and never inside the call that posted it.
class MainLoopQueue {
 public:
  explicit MainLoopQueue(const Clock& clock) : clock_(clock) {}

  void Post(double delaySeconds, std::function<void()> callback);
  // Runs what has come due, in the order it came due; callbacks posted while
  // it runs wait for the next frame.
  void RunDue();
  void Clear() { pending_.clear(); }
  std::size_t size() const { return pending_.size(); }

 private:
  struct Pending {
    double dueAt;
    long order;
    std::function<void()> callback;
  };
  const Clock& clock_;
  std::vector<Pending> pending_;
  long posted_ = 0;
};

}  // namespace spindrop
