#pragma once
// What chests and safes share: a money target that stands still, counts every hit as one point
// whatever its damage, flashes and bounces when hit, and tells the hub so that coins are thrown
// (a handful per hit, a burst when it breaks).
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/target/base_entity.h"
#include "game/world/target/target_tuning.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace rs::di {
class Resolver;
}

namespace game {

class GameSignals;

class MoneyBox : public BaseEntity {
 public:
  // The parts that flash; when left empty, every mesh renderer among the box's descendants.
  std::vector<rs::Ref<rs::MeshRenderer>> meshRenderers;
  rs::Ref<rs::Transform> lid;
  rs::MaterialPtr hitMaterial;
  rs::MaterialPtr defaultMaterial;
  rs::MaterialPtr deadMaterial;
  // From targets.json through the template, a level placement's over them.
  MoneyBoxTuning tuning;

  void Inject(rs::di::Resolver& resolver) override;

  void TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece) override;
  // Flash, bounce, and the per-hit coins.
  void OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece) override;
  // The burst of coins.
  void Die(rs::SceneObject* source, float damageMultiplier) override;

 protected:
  void OnCreate() override;
  // Ends the hit flash while the box is intact.
  void LateUpdate() override;

  rs::Ref<GameSignals> _gameSignals;
  float _hitTime = 0.0f;
  glm::vec3 _awakeScale{1.0f};
};

}  // namespace game
