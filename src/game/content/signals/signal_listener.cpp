/*
 * Takes the level's hub from the container, for Wire to use.
 */
#include "game/content/signals/signal_listener.h"

#include "platform/di/container.h"

namespace game {

void SignalListener::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

}  // namespace game
