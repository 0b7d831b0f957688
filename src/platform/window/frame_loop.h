#pragma once
// Runs a window's frames. On the desktop the loop is ours: RunFrames returns once `frame` says
// stop. A browser owns the loop and calls us once per animation frame, so there RunFrames
// returns at once, keeps both callbacks alive and calls `finished` after the last frame.
#include <functional>

namespace rs {

// `frame` runs one frame and returns false when the run is over.
void RunFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace rs
