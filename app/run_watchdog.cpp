/*
 * Each frame Update brings two timers up to date, one for the level and one for the stopped game
 * clock, and the first to reach its bound calls Stuck. That fills the shared record, after which
 * Update does nothing more.
 */
#include "app/run_watchdog.h"

#include <fmt/format.h>

#include "app/stuck_state.h"
#include "game/flow/levels/level_root.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace app {

void RunWatchdog::Update() {
  if (_record->stuck) return;
  const rs::World& world = GetWorld();
  const rs::Clock& clock = world.GetClock();
  const double now = clock.RealTime();
  game::LevelRoot* level = world.FindComponent<game::LevelRoot>(/*includeInactive=*/true);
  // A new root or another ended level restarts the time, so a root that stays on is timed afresh
  // after each end.
  if (!(_level == level) || _endedLevels != _record->ended.size()) {
    _level = level;
    _endedLevels = _record->ended.size();
    _levelSince = now;
  }
  // Any running moment clears the count, so separate short freezes do not add up.
  if (clock.TimeScale() > 0.0f || LessonWaitsOnPlayer(world, _data))
    _frozenFor = 0.0;
  else
    _frozenFor += clock.RealDeltaTime();

  if (level && now - _levelSince >= _longestLevelSeconds)
    Stuck(fmt::format("the level has not ended within {} minutes of real time", _longestLevelSeconds / 60.0));
  else if (_frozenFor >= _longestFrozenSeconds)
    Stuck(fmt::format("the game clock has stood at 0 for {} s of real time with no lesson waiting on the player",
                      _longestFrozenSeconds));
}

void RunWatchdog::Stuck(std::string reason) {
  StuckState state = DescribeStuck(GetWorld(), _data, std::move(reason));
  rs::log::Error("railshot: {}", ToText(state));
  // Moved only after the log line has read it.
  _record->stuck = std::move(state);
}

}  // namespace app
