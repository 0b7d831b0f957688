#pragma once
// One enemy's health bar: sprites in the scene that hang on the enemy's head muscle (so the bar
// follows the ragdoll when it is knocked about), stay above the head along the world axes and
// turn to face the camera every frame. As health drops the fill narrows, slides left and turns
// from green through orange to red; the bar switches off when its enemy dies.
#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class BaseEntity;

class HealthBarUI : public rs::Component {
 public:
  // How far left, in the bar's own units, the fill's centre slides as health runs out.
  static constexpr float kFillShift = 0.78f;

  // The coloured fill, a child of the bar.
  rs::Ref<rs::SpriteRenderer> fill;
  // The fill's width at full health (hud.json's healthBarMaxWidth, through the template).
  float maxWidth = 0.0f;

  // Hangs the bar on the entity's head muscle and follows its health from now on.
  void AssignEntity(BaseEntity* baseEntity);
  // Shows health `ratio` (current over maximum).
  void SetFill(float ratio);

  BaseEntity* baseEntity() const { return _baseEntity.Get(); }
  rs::Transform* head() const { return _head.Get(); }
  const glm::vec3& localOffset() const { return _localOffset; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnEntityDamage(BaseEntity* entity);
  void OnEntityDead(BaseEntity* entity);

  rs::Ref<BaseEntity> _baseEntity;
  rs::Ref<rs::puppet::Puppet> _baseEntityPuppet;
  rs::Ref<rs::Transform> _head;
  rs::Ref<rs::Camera> _mainCamera;
  glm::vec3 _localOffset{0.0f};
};

}  // namespace game
