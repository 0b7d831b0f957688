#pragma once
// Turns the primary pointer into taps: press, hold and release outside the UI reach the tap
// receiver as world aim points (a camera ray cast into the physics world) and the game signals
// as screen positions. The space key is a debug switch to the next weapon.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/scene_object.h"

namespace rs {
class Camera;
}

namespace game {

class GameData;
class GameSignals;
class IPlayerTapHitReceiver;
class PlayerGunController;

class PlayerTapHit : public rs::Component {
 public:
  // How far the aim ray reaches; a miss aims at the point this far along it.
  static constexpr float kAimDistance = 100.0f;

  void Inject(rs::di::Resolver& resolver) override;

  // The debug weapon switch: the next weapon, with every part and partial payment reset.
  void FooSwitchWeapon();

  bool hasDown() const { return _hasDown; }

 protected:
  void Start() override;
  void Update() override;

 private:
  glm::vec3 AimPoint(glm::vec2 screen) const;

  rs::Ref<GameData> _gameData;
  rs::Ref<PlayerGunController> _playerGunController;
  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<IPlayerTapHitReceiver> _playerTapHitReceiver;
  rs::Ref<rs::Camera> _mainCamera;
  bool _hasDown = false;
};

}  // namespace game
