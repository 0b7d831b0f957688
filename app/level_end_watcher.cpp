/*
 * Notices each new level from inside the world and notes how it went in the record shared with
 * GameApp. Update first looks for an error screen, then for the level's signal hub. A hub not seen
 * before starts the meter and the clocks and gets the subscriptions; later frames only take
 * samples. The end of a level arrives through those signals, not by polling.
 */
#include "app/level_end_watcher.h"

#include "game/composition/level_lifetime_scope.h"
#include "game/content/signals/game_signals.h"
#include "game/hud/panels/error_screen.h"
#include "platform/core/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A won level is progress worth keeping: the page asks the browser once not to clear its
// storage when space runs short (navigator.storage.persist).
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, railshot_keep_storage, (), {
  if (Module.railshotKeepStorage) Module.railshotKeepStorage();
})
// clang-format on
#endif

namespace app {

void LevelEndWatcher::Update() {
  if (game::LevelErrorScreen* screen = GetWorld().FindComponent<game::LevelErrorScreen>()) {
    // The same screen is met again on every frame it stays up; comparing pointers notes it once.
    if (_notedErrorScreen != screen) {
      _notedErrorScreen = screen;
      _record->unloadable.push_back({screen->levelName, screen->problems});
    }
    return;
  }
  const game::LevelLifetimeScope* scope = GetWorld().FindComponent<game::LevelLifetimeScope>();
  // A level may not be ready yet; the next Update tries again.
  if (!scope || !scope->container()) return;
  game::GameSignals* hub = scope->container()->Resolve<game::GameSignals>();
  if (!hub) return;
  if (_watchedHub == hub) {
    _meter->Sample(GetWorld());
    return;
  }
  _watchedHub = hub;
  _meter->Begin(GetWorld(), *hub);
  const rs::Clock& clock = GetWorld().GetClock();
  _start = {clock.GameTime(), clock.RealTime(), std::chrono::steady_clock::now()};
  const std::string scene = GetWorld().ActiveSceneName();
  hub->OnLevelSucceed.Subscribe(this, &_record, [this, scene] {
    _record->ended.push_back(Ended(scene, true));
#ifdef __EMSCRIPTEN__
    railshot_keep_storage();
#endif
  });
  hub->OnLevelFailed.Subscribe(this, &_record, [this, scene] { _record->ended.push_back(Ended(scene, false)); });
  // These two handlers hold the record itself, so they don't depend on the watcher.
  auto record = _record;
  hub->OnPlayerWeaponFired.Subscribe(this, &_record->shotsFired, [record] { ++record->shotsFired; });
  // The kind is used as an array index, so a value outside the enum is dropped first.
  hub->OnFeedbackShown.Subscribe(this, &_record->feedback, [record](game::FeedbackKind kind) {
    if (game::IsEnumValue<game::FeedbackKind>(static_cast<int32_t>(kind)))
      ++record->feedback[static_cast<size_t>(kind)];
  });
}

// Also closes the meter, so call it once per level.
EndedLevel LevelEndWatcher::Ended(const std::string& scene, bool won) {
  const rs::Clock& clock = GetWorld().GetClock();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - _start.wall;
  return {scene,
          won,
          clock.GameTime() - _start.gameSeconds,
          clock.RealTime() - _start.realSeconds,
          wall.count(),
          _meter->End(GetWorld(), won)};
}

}  // namespace app
