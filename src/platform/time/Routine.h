#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

namespace spindrop {

class Component;
class Tween;

namespace detail {
struct RoutineTask;
}  // namespace detail

// What a suspended routine waits for; the scheduler tests it once per frame,
// after Update.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, Routine };
  Kind kind = Kind::NextFrame;
  double until = 0.0;              // clock reading at which the wait ends
  std::function<bool()> predicate; // Until: ends once true; Routine: child done
};

// A resumable routine: a member function returning Routine and using co_await.
// Take parameters by value: a reference dangles after the first suspension.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    // The scheduler's record of the routine this frame runs in, and the frame
    // that awaits this one (null for the outermost frame).
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> parent;
    // The component whose member function this is, if any: its routines must
    // not outlive it, whoever owns them.
    const Component* self = nullptr;

    promise_type() = default;
    // A member coroutine gets its object first. (A pointer test: a lambda's
    // own type is still incomplete in its body, and GCC deduces Self as a
    // reference here.)
    template <class Self, class... Args>
      requires std::is_convertible_v<std::remove_reference_t<Self>*, const Component*>
    explicit promise_type(Self& component, Args&...) : self(&component) {}

    // At the end of a child routine the awaiting frame goes on at once.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame over (to the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await OtherRoutine()`: runs the other routine as part of this one (same
  // owner) and goes on when it has finished. The child frame stays owned by
  // this temporary, so ending the parent ends the child with it.
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// A running routine, as StartCoroutine returns it; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool Running() const;

  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const;
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = RoutineWait{};
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds, testing it once per frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, condition};
  }
  void await_resume() const noexcept {}
};

}  // namespace spindrop
