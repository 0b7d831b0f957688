#pragma once
// Routines: C++20 coroutines that wait across frames. A routine is a function returning Routine
// that co_awaits one of the waits below:
//
//   Routine Blink(Image& image) {
//     co_await WaitSeconds(0.5f);          // game clock: stretches with the time scale
//     co_await WaitRealSeconds(0.35f);     // real clock
//     co_await NextFrame();
//     co_await WaitUntil([&] { return ready; });
//     co_await EndOfFrame();               // after every LateUpdate of this frame
//     co_await OtherRoutine();             // runs the other routine to its end
//   }
//
// Components start them (Component::StartRoutine); the world resumes them once per frame after
// the Update hooks. A routine owns nothing but its frame; when its component's object is
// deactivated or destroyed the routine is stopped and its frame destroyed.
//
// Starting a child or ending one hands control back to the scheduler, which resumes the next
// frame itself, rather than jumping from frame to frame: jumps compile to tail calls, which the
// WebAssembly of many phones' browsers does not have.
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/coroutine.h"
#include "platform/core/routine_frames.h"

namespace rs {

class RoutineScheduler;
struct RoutineState;

struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    static void* operator new(std::size_t size) { return routine_frames::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { routine_frames::Free(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  // Awaiting a routine runs it inside the caller until it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && noexcept { return {_handle}; }

  Handle Release() { return std::exchange(_handle, {}); }

 private:
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame };

// The base of the wait awaitables: sets the state's wait and suspends.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  bool (*condition)(void*) = nullptr;
  void* context = nullptr;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
inline WaitAwaiter WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }

// Waits until the predicate is true, checked once per frame from the next frame on. The
// predicate lives in the routine's frame, so waiting allocates nothing.
template <typename Predicate>
struct ConditionAwaiter {
  Predicate predicate;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    WaitAwaiter{WaitKind::Condition, 0.0, &Check, &predicate}.await_suspend(h);
  }
  void await_resume() const noexcept {}
  static bool Check(void* p) { return (*static_cast<Predicate*>(p))(); }
};

template <typename Predicate>
ConditionAwaiter<Predicate> WaitUntil(Predicate predicate) {
  return {std::move(predicate)};
}

}  // namespace rs
