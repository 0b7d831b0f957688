/*
 * Ties a HUD component to the player's hurt signal from creation to destruction, through a
 * controller fetched at injection.
 */
#include "game/hud/player_health/player_hurt_listener.h"

#include "game/world/player_health/player_health_controller.h"
#include "platform/di/container.h"

namespace game {

void PlayerHurtListener::Inject(rs::di::Resolver& resolver) {
  // Injection must come before OnCreate, which subscribes only if the ref is set; with no
  // controller registered it stays empty.
  if (resolver.IsRegistered<PlayerHealthController>()) _playerHealth = resolver.ResolveRef<PlayerHealthController>();
}

void PlayerHurtListener::OnCreate() {
  if (PlayerHealthController* health = _playerHealth.Get())
    health->OnPlayerTakeDamage.Subscribe(this, &PlayerHurtListener::OnPlayerTakeDamage);
}

void PlayerHurtListener::OnDestroy() {
  if (PlayerHealthController* health = _playerHealth.Get())
    health->OnPlayerTakeDamage.Unsubscribe(this, &PlayerHurtListener::OnPlayerTakeDamage);
}

}  // namespace game
