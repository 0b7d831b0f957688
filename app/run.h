#pragma once
// Running the game loop, headless or in a window, until a limit of the options is reached.
#include "app/command_line.h"
#include "platform/core/world.h"

namespace app {

struct RunSummary {
  int64_t frames = 0;
  double realSeconds = 0.0;
  double gameSeconds = 0.0;
};

// True once the options' limit (seconds of real time or frames) is reached.
bool LimitReached(const Options& options, const RunSummary& run);

// A fixed frame time of 1 / target frame rate, as fast as the machine goes.
RunSummary RunHeadless(rs::World& world, const Options& options);

}  // namespace app
