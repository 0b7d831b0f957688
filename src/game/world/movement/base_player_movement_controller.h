#pragma once
// One step of a stage's opening moves. The stage activates its steps one after another and
// waits each time until the player has stopped moving.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class PlayerPositionController;

class BasePlayerMovementController : public rs::Component {
 public:
  rs::Ref<PlayerPositionController> playerPositionController;

  void Init(PlayerPositionController* positionController);
  void Inject(rs::di::Resolver& resolver) override;

  virtual void ActivateMovement() {}
};

}  // namespace game
