/*
 * Turns damage into motion of the safe's door and handle through tweens, and passes damage and
 * death on to MoneyBox. Hits add to one shared spin speed, which LateUpdate applies to the handle
 * and wears down frame by frame until the safe is dead. A hit or the death kills the door's
 * running tween before starting its own, so two never pull on the same rotation.
 */
#include "game/world/target/safe_box.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float kHandleSpinPerHit = 5.0f;  // degrees per frame
constexpr float kHandleSpinDecay = 0.9f;   // share of the spin lost per second
constexpr float kDoorAjarDegrees = 80.0f;  // the door's angle just before the last hit
constexpr float kDoorDegreesPerSecond = 15.0f;
constexpr float kDoorOpenDegrees = 120.0f;
constexpr float kDoorOpenSeconds = 0.35f;
}  // namespace

void SafeBox::OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece) {
  _handleAngularSpeed += kHandleSpinPerHit;
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (rs::Transform* door = lid.Get()) {
    tweens.KillTweensOf(*door);
    // With maxHealth 100 and currentHealth 75 this gives 0.25, so the door heads for 20 degrees;
    // the clamp keeps it within 0 to 80.
    const float opened =
        std::clamp(1.0f - static_cast<float>(currentHealth) / static_cast<float>(maxHealth), 0.0f, 1.0f);
    tweens.RotateLocal(*door, glm::vec3(0.0f, kDoorAjarDegrees * opened, 0.0f), kDoorDegreesPerSecond).SetSpeedBased();
  }
  MoneyBox::OnDamageTaken(damage, source, bodyPiece);
}

void SafeBox::Die(rs::SceneObject* source, float damageMultiplier) {
  if (rs::SceneObject* money = moneyRoot.Get()) money->SetActive(false);
  MoneyBox::Die(source, damageMultiplier);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Transform* door = lid.Get();
  if (!door) return;
  tweens.KillTweensOf(*door);
  tweens.RotateLocal(*door, glm::angleAxis(glm::radians(kDoorOpenDegrees), glm::vec3(0, 1, 0)), kDoorOpenSeconds)
      .SetEase(rs::tween::Ease::OutBounce);
}

void SafeBox::LateUpdate() {
  // A dead safe skips the base LateUpdate too.
  if (isDead()) return;
  if (rs::Transform* h = handle.Get())
    h->SetLocalRotation(h->LocalRotation() * glm::angleAxis(glm::radians(_handleAngularSpeed), glm::vec3(0, 0, 1)));
  // The spin is per frame and dies away over about a second.
  _handleAngularSpeed += _handleAngularSpeed * -kHandleSpinDecay * GetWorld().GetClock().DeltaTime();
  MoneyBox::LateUpdate();
}

}  // namespace game
