#pragma once
// Running the game loop, headless or in a window, until a limit of the options is reached.
#include <functional>

#include "app/command_line.h"
#include "platform/core/world.h"

namespace app {

struct RunSummary {
  int64_t frames = 0;
  double realSeconds = 0.0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;  // what the machine took, by its steady clock
  bool failed = false;       // the run could not go on (no window)
};

// True once the options' limit (seconds of real time or frames) is reached, or the game asks
// to stop (`stop` may be empty).
bool LimitReached(const Options& options, const RunSummary& run);

// Builds the game into a world whose runtime systems are in place.
using Compose = std::function<void(rs::World&)>;
// Says when the game itself is done (e.g. enough levels have ended); may be empty.
using ShouldStop = std::function<bool()>;

// A fixed frame time of 1 / target frame rate, as fast as the machine goes.
RunSummary RunHeadless(rs::World& world, const Options& options, const ShouldStop& stop = {});

// Called once with the summary when a windowed run is over (or could not start).
using Finished = std::function<void(const RunSummary&)>;

// Opens the window, adds the runtime systems with the OpenGL renderer, SDL input and rumble
// and the debug overlay, composes the game and runs at the real frame time until the window
// closes or a limit is reached, then calls `finished`. Takes the screenshot the options ask
// for. On the desktop it returns after `finished`; in the browser it returns once the game is
// composed, and the browser runs the frames (rs::RunFrames).
void RunWindow(const Options& options, const Compose& compose, const ShouldStop& stop, const Finished& finished);

}  // namespace app
