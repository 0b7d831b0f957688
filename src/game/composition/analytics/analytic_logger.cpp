/*
 * Forwards game signals to the publisher's analytics. Inject fetches the references, Start links
 * the handlers and OnDestroy unlinks them, both through Listen, so a handler added there is
 * covered in both directions. The handlers keep no state of their own: each works out its level id
 * or progress name when the signal arrives.
 */
#include "game/composition/analytics/analytic_logger.h"

#include <string>

#include "game/content/keys/level_id.h"
#include "game/content/progress/game_data.h"
#include "game/flow/levels/level_root.h"
#include "platform/di/container.h"
#include "platform/publisher/analytics.h"

namespace game {

void AnalyticLogger::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _gameData = resolver.Resolve<GameData>();
  _levelRoot = resolver.Resolve<LevelRoot>();
}

void AnalyticLogger::Start() {
  Listen(true);
  _subscribed = true;
}

void AnalyticLogger::OnDestroy() {
  // Skips the unlinking when Start never ran.
  if (_subscribed) Listen(false);
}

void AnalyticLogger::Listen(bool on) {
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnStageStarted.Link(on, this, &AnalyticLogger::OnStageStarted);
  signals->OnStageSucceed.Link(on, this, &AnalyticLogger::OnStageSucceed);
  signals->OnLevelFailed.Link(on, this, &AnalyticLogger::OnLevelFailed);
  signals->OnPlayerWeaponEvolved.Link(on, this, &AnalyticLogger::OnPlayerWeaponEvolved);
  signals->OnPlayerWeaponDataUpgraded.Link(on, this, &AnalyticLogger::OnPlayerWeaponDataUpgraded);
}

// Worked out when the event arrives: the stage index then names the stage concerned.
int AnalyticLogger::LevelIdNow() const {
  const GameData* data = _gameData.Get();
  const LevelRoot* root = _levelRoot.Get();
  // Missing data or a missing root counts as 0, so the event is still logged.
  return LevelId(data ? data->currentLevel : 0, root ? root->currentStageIndex : 0);
}

// Stages are reported through the publisher's level events; the id carries both the level and the
// stage.
void AnalyticLogger::OnStageStarted(const StageEntities*) { Corvale::Analytics::LogLevelStarted(LevelIdNow()); }
void AnalyticLogger::OnStageSucceed() { Corvale::Analytics::LogLevelSucceeded(LevelIdNow(), 0); }
void AnalyticLogger::OnLevelFailed() { Corvale::Analytics::LogLevelFailed(LevelIdNow(), 0); }

void AnalyticLogger::OnPlayerWeaponEvolved(WeaponKey weaponKey) {
  Corvale::Analytics::LogProgress("unlock", EnumName(weaponKey));
}

void AnalyticLogger::OnPlayerWeaponDataUpgraded(WeaponKey weaponKey, WeaponPartType partType) {
  const GameData* data = _gameData.Get();
  // The signal carries only the weapon and the part, so the level is whatever the progress data
  // holds at this moment.
  const int level = data ? data->GetCurrentWeaponLevel(partType) : 0;
  // Joined as weapon, part and level with underscores, so level 3 ends in "_3".
  Corvale::Analytics::LogProgress("upgrade", std::string(EnumName(weaponKey)) + "_" + std::string(EnumName(partType)) +
                                                 "_" + std::to_string(level));
}

}  // namespace game
