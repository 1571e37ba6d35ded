#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace spindrop {

class Clock;
class Component;
struct Operation;

// Delayed calls of components' own operations, by name, in scaled time. A call
// survives its object being hidden, not its object being destroyed.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

  // Throws std::invalid_argument when the component has no operation of that
  // name taking no arguments.
  void Schedule(Component& target, std::string name, float delaySeconds);
  bool IsPending(const Component& target, std::string_view name) const;
  void Cancel(const Component& target, std::string_view name);
  void CancelAll(const Component& target);
  void DropDestroyed();
  // Runs every call that is due (scaled time has reached it).
  void RunDue();
  void Clear() { calls_.clear(); }
  int pendingCount() const;

 private:
  struct Call {
    Component* target;
    std::string name;
    const Operation* operation;
    double due;
    bool dead;
  };
  void EraseDead();
  void NoteDue(double due);

  const Clock& clock_;
  std::vector<Call> calls_;
  // Until then no call is due, unless one was cancelled and waits to be erased.
  double nextDue_ = std::numeric_limits<double>::infinity();
  bool hasDead_ = false;
};

}  // namespace spindrop
