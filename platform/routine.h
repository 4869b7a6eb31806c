#pragma once
// Timed routines: C++20 coroutines that wait seconds of game time, one frame, or until
// another routine ends. Awaiting a Routine value runs it nested, in place.
//
//   Routine Blink(SceneObject* o) {
//     o->SetOn(false);
//     co_await Wait::Seconds(0.5f);
//     o->SetOn(true);
//   }
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser toolchain's library still keeps coroutines under experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

struct RoutineState {
  bool done = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frame, Other, Child };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Frames come from kept blocks: starting a routine mid-fight costs no heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    WaitKind wait = WaitKind::None;
    double resumeTime = 0.0;
    int64_t resumeFrame = 0;
    std::shared_ptr<RoutineState> other;
    Handle child;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_handle); }
  Handle Release() { return std::exchange(_handle, {}); }

  // co_await on an unstarted routine runs it nested: the caller goes on when it has ended.
  struct NestedAwaiter;
  NestedAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

struct Routine::NestedAwaiter {
  Routine routine;
  bool await_ready() const noexcept { return !routine; }
  void await_suspend(Handle caller) noexcept {
    caller.promise().wait = WaitKind::Child;
    caller.promise().child = routine.Release();
  }
  void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

// A started routine, to stop it or wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
  bool valid() const { return _state != nullptr; }
  bool done() const { return !_state || _state->done; }
  const std::shared_ptr<RoutineState>& state() const { return _state; }

  struct Awaiter {
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(Routine::Handle caller) noexcept {
      caller.promise().wait = Routine::WaitKind::Other;
      caller.promise().other = state;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{_state}; }

 private:
  std::shared_ptr<RoutineState> _state;
};

namespace Wait {

// Goes on at the first frame at which `seconds` of game time have passed (at least one frame).
struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const noexcept;
  void await_resume() const noexcept {}
};

// Goes on at the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace Wait

}  // namespace platform
