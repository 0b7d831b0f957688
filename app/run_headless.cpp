/*
 * Steps the world frame by frame with no waiting, until a limit of the options or the stop
 * callback ends the run.
 */
#include "app/run.h"

#include <chrono>

namespace app {

bool LimitReached(const Options& options, const RunSummary& run) {
  if (options.frames && run.frames >= *options.frames) return true;
  // A hair of tolerance so that --seconds 1 at 60 fps is exactly 60 frames.
  if (options.seconds && run.realSeconds >= *options.seconds - 1e-9) return true;
  return false;
}

RunSummary RunHeadless(rs::World& world, const Options& options, const ShouldStop& stop) {
  RunSummary run;
  const auto start = std::chrono::steady_clock::now();
  // Tested before each frame, so --frames 0 runs none.
  while (!LimitReached(options, run) && !(stop && stop())) {
    // Read anew each frame; a rate of 0 or less falls back to 60, which also keeps the divisor
    // above zero.
    const int fps = world.GetClock().TargetFrameRate();
    world.Frame(1.0f / static_cast<float>(fps > 0 ? fps : 60));
    ++run.frames;
    run.realSeconds = world.GetClock().RealTime();
    run.gameSeconds = world.GetClock().GameTime();
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace app
