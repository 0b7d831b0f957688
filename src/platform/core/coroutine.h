#pragma once
// The coroutine types routines are built on. The browser build's standard library (libc++ 13)
// has no <coroutine> yet, only the compiler's builtins; there this header declares the few
// standard types over those builtins, with the standard names the compiler looks for.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>

namespace std {

template <typename Result, typename... Args>
struct coroutine_traits {
  using promise_type = typename Result::promise_type;
};

template <typename Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept { return coroutine_handle(address); }
  void* address() const noexcept { return _frame; }
  explicit operator bool() const noexcept { return _frame != nullptr; }
  bool done() const { return __builtin_coro_done(_frame); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(_frame); }
  void destroy() const { __builtin_coro_destroy(_frame); }

 protected:
  constexpr explicit coroutine_handle(void* frame) noexcept : _frame(frame) {}
  void* _frame = nullptr;
};

template <typename Promise>
struct coroutine_handle : coroutine_handle<void> {
  using coroutine_handle<void>::coroutine_handle;  // the empty, the null and the framed handle
  static coroutine_handle from_address(void* address) noexcept { return coroutine_handle(address); }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    return coroutine_handle(__builtin_coro_promise(&promise, alignof(Promise), true));
  }
  Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(_frame, alignof(Promise), false)); }
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
