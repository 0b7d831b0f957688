/*
 * Resolves GameSignals in Inject, then raises StartGame when the container starts its entry
 * points.
 */
#include "game/scope/game_entry.h"

#include "game/signals/game_signals.h"

namespace game {

void GameEntry::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void GameEntry::Start() {
  if (GameSignals* signals = _gameSignals.Get()) signals->StartGame.Raise();
}

}  // namespace game
