#include "game/hud/health_bar/health_bar_ui.h"

#include <algorithm>

#include "game/world/player/aim_math.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/health_bar_align_hint.h"
#include "platform/core/drawn_pose.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/virtual_camera_system.h"

namespace game {

namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOrange{1.0f, 0.51f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Current over maximum health; an entity authored with no health shows an empty bar.
float HealthRatio(const BaseEntity& entity) {
  if (entity.maxHealth <= 0) return 0.0f;
  return static_cast<float>(entity.currentHealth) / static_cast<float>(entity.maxHealth);
}

}  // namespace

void HealthBarUI::AssignEntity(BaseEntity* baseEntity) {
  if (!baseEntity) return;
  _baseEntity = baseEntity;
  _baseEntityPuppet = baseEntity->Object().GetComponentInChildren<rs::puppet::Puppet>(/*includeInactive=*/true);
  rs::puppet::Muscle* headMuscle = _baseEntityPuppet ? _baseEntityPuppet->FindMuscle("Head") : nullptr;
  rs::Transform* head = headMuscle ? headMuscle->transform.Get() : nullptr;
  if (!head) {
    // Nothing to hang on: a bar left at the scene's origin would only confuse.
    rs::log::Error("Health bar: \"{}\" has no ragdoll muscle named \"Head\" to carry its bar",
                   baseEntity->Object().Name());
    Object().SetActive(false);
    return;
  }
  _head = rs::TransformRef(head);

  rs::Transform& bar = GetTransform();
  bar.SetParent(head);
  const HealthBarAlignHint* hint = head->Object().GetComponent<HealthBarAlignHint>();
  _localOffset = hint ? hint->localOffset : kHealthBarDefaultOffset;
  bar.SetLocalPosition(_localOffset);

  SetFill(HealthRatio(*baseEntity));
  baseEntity->OnDamage.Subscribe(this, &HealthBarUI::OnEntityDamage);
  baseEntity->OnDead.Subscribe(this, &HealthBarUI::OnEntityDead);
}

void HealthBarUI::SetFill(float ratio) {
  rs::SpriteRenderer* sprite = fill.Get();
  if (!sprite) return;
  const float a = 1.0f - ratio;
  rs::Transform& t = sprite->GetTransform();
  glm::vec3 local = t.LocalPosition();
  local.x = -kFillShift * std::clamp(a, 0.0f, 1.0f);
  t.SetLocalPosition(local);
  // Negative while health remains: the sprite's pivot decides which edge stays put.
  sprite->size.x = a * maxWidth - maxWidth;
  // Between the bands (a ratio just above 0.33) the colour stays what it was.
  if (ratio > 0.66f)
    sprite->color = kGreen;
  else if (ratio > 0.33f && a < 0.66f)
    sprite->color = kOrange;
  else if (ratio < 0.33f)
    sprite->color = kRed;
}

void HealthBarUI::Start() { _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera(); }

// After every update, so the bar sits where the head and the camera ended the frame.
void HealthBarUI::LateUpdate() {
  const rs::Transform* head = _head.Get();
  if (!head) return;
  rs::Transform& bar = GetTransform();
  // World axes: the bar stays above the head however the body lies, above where the head is
  // drawn (between physics steps), so the two move together in slow motion.
  const glm::vec3 position = glm::vec3(rs::DrawnLocalToWorld(*head)[3]) + _localOffset;
  glm::quat rotation = bar.Rotation();
  if (const rs::Camera* camera = _mainCamera.Get())
    rotation = LookRotation(DirectionTowards(camera->GetTransform().Position(), position), rotation);
  bar.SetPositionAndRotation(position, rotation);
}

void HealthBarUI::OnDestroy() {
  BaseEntity* entity = _baseEntity.Get();
  if (!entity) return;
  entity->OnDamage.Unsubscribe(this, &HealthBarUI::OnEntityDamage);
  entity->OnDead.Unsubscribe(this, &HealthBarUI::OnEntityDead);
}

void HealthBarUI::OnEntityDamage(BaseEntity* entity) { SetFill(HealthRatio(*entity)); }

void HealthBarUI::OnEntityDead(BaseEntity*) { Object().SetActive(false); }

}  // namespace game
