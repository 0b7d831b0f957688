/*
 * Takes the level's GameSignals at injection and raises StartGame from Start, if the reference
 * still resolves.
 */
#include "game/composition/game_entry.h"

#include "game/content/signals/game_signals.h"

namespace game {

void GameEntry::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void GameEntry::Start() {
  if (GameSignals* signals = _gameSignals.Get()) signals->StartGame.Raise();
}

}  // namespace game
