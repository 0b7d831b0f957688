#pragma once
// A stage's group of enemies (and chests and safes): sets them walking and counts their deaths,
// whether or not the stage is running, so targets shot early still count.
#include <vector>

#include "platform/core/event.h"
#include "platform/core/scene_object.h"

namespace game {

class BaseEntity;

class EnemyMover : public rs::Component {
 public:
  rs::Event<> OnAllEnemiesDead;
  std::vector<rs::Ref<BaseEntity>> entitiesToMove;

  int deadEnemyCount() const { return _deadEnemyCount; }
  // A fresh list of the group's entities that still exist, in order.
  std::vector<BaseEntity*> entities() const;
  bool allUnitsAreDead() const { return _deadEnemyCount >= static_cast<int>(entitiesToMove.size()); }

  void StartMove(rs::Transform* target);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnEntityDead(BaseEntity* entity);
  int _deadEnemyCount = 0;
};

}  // namespace game
