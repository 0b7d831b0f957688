/*
 * Calls `frame` until it returns false, then `finished` if there is one, in a plain loop or
 * through emscripten's main loop.
 */
#include "platform/window/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#endif

namespace rs {

#ifdef __EMSCRIPTEN__

namespace {

// On the heap because RunFrames returns while the browser still has frames to call.
struct Loop {
  std::function<bool()> frame;
  std::function<void()> finished;
};

void Step(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  // Takes ownership, so the callbacks are freed once `finished` has returned.
  const std::unique_ptr<Loop> done(loop);
  if (done->finished) done->finished();
}

}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
  // 0 frames per second: the browser's animation frames, at the display's rate.
  emscripten_set_main_loop_arg(&Step, new Loop{std::move(frame), std::move(finished)}, 0, false);
}

#else

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
  while (frame()) {}
  if (finished) finished();
}

#endif

}  // namespace rs
