#include "platform/core/routine_frames.h"

#include <array>
#include <new>

namespace rs::routine_frames {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB

struct FreeFrame {
  FreeFrame* next;
};

// Per thread: a frame is made and freed on the thread that runs its world.
thread_local std::array<FreeFrame*, kClasses> t_free{};

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeFrame* frame = t_free[c]) {
    t_free[c] = frame->next;
    return frame;
  }
  return ::operator new((c + 1) * kClassBytes);
}

void Free(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = t_free[c];
  t_free[c] = f;
}

}  // namespace rs::routine_frames
