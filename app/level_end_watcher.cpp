#include "app/level_end_watcher.h"

#include "game/scope/level_lifetime_scope.h"
#include "game/signals/game_signals.h"
#include "platform/core/world.h"

namespace app {

void LevelEndWatcher::Update() {
  const game::LevelLifetimeScope* scope = GetWorld().FindComponent<game::LevelLifetimeScope>();
  if (!scope || !scope->container()) return;
  game::GameSignals* hub = scope->container()->Resolve<game::GameSignals>();
  if (!hub || _watchedHub == hub) return;
  _watchedHub = hub;
  const std::string scene = GetWorld().ActiveSceneName();
  auto ended = _ended;
  hub->OnLevelSucceed.Subscribe(this, &_ended, [ended, scene] { ended->push_back({scene, true}); });
  hub->OnLevelFailed.Subscribe(this, &_ended, [ended, scene] { ended->push_back({scene, false}); });
  auto shots = _shots;
  hub->OnPlayerWeaponFired.Subscribe(this, &_shots, [shots] { ++*shots; });
}

}  // namespace app
