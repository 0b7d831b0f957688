#include "app/level_end_watcher.h"

#include "game/scope/level_lifetime_scope.h"
#include "game/signals/game_signals.h"
#include "game/ui/error_screen.h"
#include "platform/core/world.h"

namespace app {

void LevelEndWatcher::Update() {
  if (game::LevelErrorScreen* screen = GetWorld().FindComponent<game::LevelErrorScreen>()) {
    if (_notedErrorScreen != screen) {
      _notedErrorScreen = screen;
      _record->unloadable.push_back({screen->levelName, screen->problems});
    }
    return;
  }
  const game::LevelLifetimeScope* scope = GetWorld().FindComponent<game::LevelLifetimeScope>();
  if (!scope || !scope->container()) return;
  game::GameSignals* hub = scope->container()->Resolve<game::GameSignals>();
  if (!hub || _watchedHub == hub) return;
  _watchedHub = hub;
  const std::string scene = GetWorld().ActiveSceneName();
  auto record = _record;
  hub->OnLevelSucceed.Subscribe(this, &_record, [record, scene] { record->ended.push_back({scene, true}); });
  hub->OnLevelFailed.Subscribe(this, &_record, [record, scene] { record->ended.push_back({scene, false}); });
}

}  // namespace app
