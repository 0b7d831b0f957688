/*
 * Adds a lid to the money box's death: the base class dies first, then the lid swings open on its
 * own tween.
 */
#include "game/world/target/chest_box.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float kLidOpenDegrees = -120.0f;  // about the chest's right: the lid falls backwards
constexpr float kLidOpenSeconds = 0.35f;
}  // namespace

void ChestBox::Die(rs::SceneObject* source, float damageMultiplier) {
  MoneyBox::Die(source, damageMultiplier);
  rs::Transform* lidTransform = lid.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!lidTransform) return;
  // The turn is in local space, so the lid falls backwards whichever way the chest faces.
  tweens.RotateLocal(*lidTransform, glm::angleAxis(glm::radians(kLidOpenDegrees), glm::vec3(1, 0, 0)), kLidOpenSeconds)
      .SetEase(rs::tween::Ease::OutBounce);
}

}  // namespace game
