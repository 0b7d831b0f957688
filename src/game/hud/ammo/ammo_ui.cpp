/*
 * Draws a round by two independent choices, its kind and its spent state, and animates a spent
 * one. The flight is a set of tweens started together on one transform: sideways, up, down, turn
 * and fade. Icons are reused, so KillCurrentAnimation must come before a new flight; the flight
 * itself sets the scale and switches the object on.
 */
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

// Changing the kind must not change the state, so a spent icon that becomes a rocket shows the
// spent rocket.
void AmmoUI::ShowMatchingSprite() {
  if (_isSpent)
    SpentBullet();
  else
    ActiveBullet();
}

// The fade is keyed to the transform too, so one kill stops the whole flight.
void AmmoUI::KillCurrentAnimation() {
  GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(GetTransform());
  // A finished or killed fade leaves the alpha lowered, and the next fade starts from whatever
  // alpha it finds, so it has to be put back here.
  if (rs::ui::Image* face = image.Get()) face->color.a = 1.0f;
}

void AmmoUI::DoSpendFlipAndAutoDisable() {
  Object().SetActive(true);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Random& random = rs::Random::Shared();
  const SpentRoundTuning& f = spentFlight;
  rs::Transform& transform = GetTransform();
  // The moves are in screen pixels: the HUD's units times the canvas's scale.
  const float k = transform.Parent() ? transform.Parent()->LossyScale().x : 1.0f;
  const float sideways = k * random.Range(f.sideways.x, f.sideways.y);
  const float rise = k * random.Range(f.rise.x, f.rise.y);
  const float drop = k * random.Range(f.drop.x, f.drop.y);
  const float half = 0.5f * f.seconds;
  rs::Ref<rs::SceneObject> self(&Object());

  transform.SetLocalScale(glm::vec3(f.scale, f.scale, 1.0f));
  tweens.MoveX(transform, sideways, f.seconds).SetRelative().SetEase(rs::tween::Ease::Linear).OnComplete([self] {
    if (rs::SceneObject* object = self.Get()) object->SetActive(false);
  });
  // Two relative moves make the arc: with a rise of 40 and a drop of 100 the round ends 60 below
  // its start. The second is delayed by half the time, when the first has ended.
  tweens.MoveY(transform, rise, half).SetRelative().SetEase(rs::tween::Ease::OutCubic);
  tweens.MoveY(transform, -drop, half).SetRelative().SetDelay(half).SetEase(rs::tween::Ease::InCubic);
  tweens.RotateBy(transform, {0.0f, 0.0f, 1440.0f}, f.seconds).SetEase(rs::tween::Ease::Linear);
  rs::ui::Image* face = image.Get();
  if (!face) return;
  rs::Ref<rs::ui::Image> faceRef(face);
  tweens
      .To(
          rs::tween::TweenTarget(&transform, Object()), [faceRef] { return faceRef ? faceRef->color.a : 0.0f; },
          [faceRef](float alpha) {
            if (faceRef) faceRef->color.a = alpha;
          },
          0.0f, f.seconds)
      .SetEase(rs::tween::Ease::InSine);
}

}  // namespace game
