#pragma once
// The level's sounds that follow its events: an enemy's death, the player hurt, a part bought,
// a weapon evolved, the level won or failed. The upgrade screen's spend ticks are played by
// the screen itself (PlaySound with sound::kSpendTick), since no event marks them.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/signals/signal_listener.h"

namespace game {

class SoundCues : public SignalListener {
 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnEnemyDied(BaseEntity* entity);
  void OnPlayerTakeDamage();
  void OnPlayerWeaponDataUpgraded(WeaponKey weaponKey, WeaponPartType partType);
  void OnPlayerWeaponEvolved(WeaponKey weaponKey);
  void OnLevelSucceed();
  void OnLevelFailed();
};

}  // namespace game
