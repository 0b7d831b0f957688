#pragma once
// The view's aim at the enemies of the current stage. Stages hand it their entities and turn it
// off while the player is carried along a path.
// For now it keeps the focus list only; turning the view towards the enemies comes with combat.
#include <vector>

#include "platform/core/scene_object.h"

namespace game {

class BaseEntity;

class PlayerCameraController : public rs::Component {
 public:
  rs::Ref<rs::Transform> playerRoot;

  void SetEntityFocusList(const std::vector<BaseEntity*>& entities);
  bool hasSetEnemyFocus() const { return _hasSetEnemyFocus; }
  const std::vector<rs::Ref<BaseEntity>>& focusList() const { return _entities; }

 private:
  std::vector<rs::Ref<BaseEntity>> _entities;
  bool _hasSetEnemyFocus = false;
};

}  // namespace game
