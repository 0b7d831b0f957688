#pragma once
// Announces (OnNewUpgradeAvailable) that the player can pay for some part of the gun in hand:
// half a second after the level scene starts, after every won stage and whenever the upgrade
// screen closes. The mode switch button and the tutorials react to it.
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace game {

class GameSignals;
class PlayerGunController;
class UpgradeManager;

class CheckForNewWeaponUpgrade : public rs::Component {
 public:
  static constexpr float kFirstCheckSeconds = 0.5f;  // game time

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  rs::Routine FirstCheck();
  void CheckForNew();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<UpgradeManager> _upgradeManager;
  rs::Ref<PlayerGunController> _playerGunController;
};

}  // namespace game
