#pragma once
// A HUD piece that answers every hurt of the player for its whole life: the player's health from
// the scene's container, subscribed on creation and unsubscribed on destruction. A HUD without a
// player (a test scene) shows and plays nothing.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class PlayerHealthController;

class PlayerHurtListener : public rs::Component {
 public:
  void Inject(rs::di::Resolver& resolver) override;

 protected:
  // A listener that does more on creation or destruction calls these too.
  void OnCreate() override;
  void OnDestroy() override;

  virtual void OnPlayerTakeDamage() = 0;
  PlayerHealthController* PlayerHealth() const { return _playerHealth.Get(); }

 private:
  rs::Ref<PlayerHealthController> _playerHealth;
};

}  // namespace game
