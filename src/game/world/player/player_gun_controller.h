#pragma once
// Holds the weapon in hand: spawns the saved weapon with its bought parts, forwards taps to it
// in the combat stance, swings the holder to face every shot, and turns the weapon to its
// close-up pose for the upgrade screen.
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "game/world/player/i_player_tap_hit_receiver.h"
#include "platform/core/scene_object.h"

namespace rs::di {
class Resolver;
}

namespace game {

class GameData;
class GameSignals;
class WeaponRoot;

class PlayerGunController : public rs::Component, public IPlayerTapHitReceiver {
 public:
  static constexpr float kStanceSeconds = 0.2f;
  static constexpr float kFaceShotSeconds = 0.1f;

  rs::Ref<WeaponRoot> currentWeapon;
  rs::Ref<rs::Transform> weaponRotationRoot;  // the holder; the weapon is its child
  // Weapon template names, indexed by the saved weapon index.
  std::vector<std::string> pfGuns;

  void Inject(rs::di::Resolver& resolver) override;

  void OnTapDown(glm::vec3 point) override;
  void OnTapUp(glm::vec3 point) override;
  void OnTapHold(glm::vec3 point) override;

  void SwitchGun(int index);
  void SwitchGunUsingData();
  void UpdateGunVisualsFromData(bool useAnimation);
  int GetWeaponIndex() const;
  void UpgradeStance();
  void CombatStance();

  bool isCombatStance() const { return _isCombatStance; }
  rs::SceneObject* currentWeaponRoot() const { return _currentWeaponRoot.Get(); }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWeaponFired(glm::vec3 point);

  rs::Ref<rs::di::Resolver> _objectResolver;
  rs::Ref<GameData> _gameData;
  rs::Ref<GameSignals> _gameSignals;
  glm::vec3 _weaponRotationRootAwake{0.0f};
  rs::Ref<rs::SceneObject> _currentWeaponRoot;
  bool _isCombatStance = false;
};

}  // namespace game
