#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace spindrop {

// The payment callbacks of a reward timer, each taking the timer's index or
// streak day. A callback keeps its identity through copies, so the copy handed
// to Remove finds the one that was added.
class CallbackList {
 public:
  class Callback {
   public:
    explicit Callback(std::function<void(std::int32_t)> function);
    void operator()(std::int32_t value) const { (*function_)(value); }
    bool operator==(const Callback& other) const { return function_ == other.function_; }
    explicit operator bool() const { return static_cast<bool>(*function_); }

   private:
    std::shared_ptr<const std::function<void(std::int32_t)>> function_;
  };

  // An empty callback is not listed.
  void Add(Callback callback);
  // Removes the last entry equal to the callback; nothing when it is not listed.
  void Remove(const Callback& callback);
  // Calls every callback in order. Callbacks that edit the list take effect
  // from the next call.
  void Invoke(std::int32_t value) const;
  std::size_t size() const { return callbacks_.size(); }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace spindrop
