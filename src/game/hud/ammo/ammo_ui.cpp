#include "game/hud/ammo/ammo_ui.h"

#include "platform/core/world.h"
#include "platform/random/random.h"
#include "platform/tween/tween_system.h"

namespace game {

void AmmoUI::ActiveBullet() {
  if (rs::ui::Image* face = image.Get()) face->sprite = isRocket ? activeRocket : activeBullet;
  _isSpent = false;
}

void AmmoUI::SpentBullet() {
  if (rs::ui::Image* face = image.Get()) face->sprite = isRocket ? spentRocket : spentBullet;
  _isSpent = true;
}

void AmmoUI::SwitchBullet() {
  isRocket = false;
  ShowMatchingSprite();
}

void AmmoUI::SwitchRocket() {
  isRocket = true;
  ShowMatchingSprite();
}

void AmmoUI::ShowMatchingSprite() {
  if (_isSpent) SpentBullet();
  else ActiveBullet();
}

// The fade is keyed to the transform too, so one kill stops the whole flight.
void AmmoUI::KillCurrentAnimation() {
  GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(GetTransform());
  if (rs::ui::Image* face = image.Get()) face->color.a = 1.0f;
}

void AmmoUI::DoSpendFlipAndAutoDisable() {
  Object().SetActive(true);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Random& random = rs::Random::Shared();
  const float sideways = 200.0f + random.Range(50.0f, 200.0f);
  const float rise = 100.0f + random.Range(10.0f, 50.0f);
  const float drop = 50.0f + random.Range(10.0f, 50.0f);
  rs::Transform& transform = GetTransform();
  rs::Ref<rs::SceneObject> self(&Object());

  tweens.MoveX(transform, sideways, 1.0f).SetRelative().SetEase(rs::tween::Ease::Linear).OnComplete([self] {
    if (rs::SceneObject* object = self.Get()) object->SetActive(false);
  });
  tweens.MoveY(transform, rise, 0.5f).SetRelative().SetEase(rs::tween::Ease::OutCubic);
  tweens.MoveY(transform, -drop, 0.5f).SetRelative().SetDelay(0.5f).SetEase(rs::tween::Ease::InCubic);
  tweens.RotateBy(transform, {0.0f, 0.0f, 1440.0f}, 1.0f).SetEase(rs::tween::Ease::Linear);
  rs::ui::Image* face = image.Get();
  if (!face) return;
  tweens.PunchScale(face->GetTransform(), glm::vec3(0.65f), 0.5f, 0, 0.0f);
  rs::Ref<rs::ui::Image> faceRef(face);
  tweens
      .To(rs::tween::TweenTarget(&transform, Object()), [faceRef] { return faceRef ? faceRef->color.a : 0.0f; },
           [faceRef](float alpha) {
             if (faceRef) faceRef->color.a = alpha;
           },
           0.0f, 1.0f)
      .SetEase(rs::tween::Ease::InSine);
}

}  // namespace game
