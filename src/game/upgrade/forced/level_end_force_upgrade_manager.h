#pragma once
// At the end of a won level, opens the upgrade screen by itself (with its hint) and keeps it
// open until the player has nothing left to buy, before the level is reported as won. With
// nothing affordable the level is won at once.
#include <functional>

#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace game {

class ModeSwitchButton;
class PlayerGunController;
class UpgradeManager;
class WeaponUpgradePanel;

class LevelEndForceUpgradeManager : public rs::Component {
 public:
  static constexpr float kOpenAfterSeconds = 0.5f;    // game time
  static constexpr float kCloseAfterSeconds = 1.25f;  // real time, once nothing is left to buy
  static constexpr float kDoneAfterSeconds = 0.5f;    // real time, after the screen closed

  void Inject(rs::di::Resolver& resolver) override;

  // Calls onCompleted exactly once: at once, or at the end of the forced upgrade.
  void StartForceUpgradeRoutine(std::function<void()> onCompleted);

  // Some part of the gun in hand is affordable.
  bool CanAffordAnyWeaponPart() const;

 private:
  rs::Routine ForceUpgradeRoutine();
  void Complete();

  std::function<void()> _completedCallback;
  rs::Ref<ModeSwitchButton> _modeSwitchButton;
  rs::Ref<PlayerGunController> _playerGunController;
  rs::Ref<UpgradeManager> _upgradeManager;
  rs::Ref<WeaponUpgradePanel> _weaponUpgradePanel;
};

}  // namespace game
