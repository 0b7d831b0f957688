/*
 * Keeps a shown flag apart from the object's active state, so a replaced part counts as gone while
 * its model is still falling. DisablePart starts the fall and clears the flag; the last tween's
 * callback then restores the model's pose and deactivates the object. A part that is not shown, or
 * has no child model, is disabled at once by the base class.
 */
#include "game/world/weapon/falling_weapon_part.h"

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
using rs::tween::Ease;
using rs::tween::LoopType;

const glm::vec3 kTumbleEuler{45.0f, 45.0f, 0.0f};
constexpr int kTumbleLoops = 2;
}  // namespace

void FallingWeaponPart::ActivatePart() {
  WeaponPart::ActivatePart();
  _isPartActive = true;
}

void FallingWeaponPart::ActivateWithAnimation() {
  // Also while its own fall-off still runs: that fall then completes and hides it.
  if (Object().ActiveSelf()) return;
  _isPartActive = true;
  SlideIn(_slideInOffset);
}

void FallingWeaponPart::DisablePart() {
  rs::Transform& transform = GetTransform();
  if (isPartActive() && transform.ChildCount() > 0) {
    if (rs::ParticleSystem* particle = disableParticle.Get()) particle->Play();
    FallOff(*transform.GetChild(0));
  } else {
    WeaponPart::DisablePart();
  }
  // Cleared last, since the branch above still reads it.
  _isPartActive = false;
}

void FallingWeaponPart::FallOff(rs::Transform& source) {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // The rest pose is kept in local space, so it still fits after the weapon has moved during the
  // fall.
  const glm::vec3 restPosition = source.LocalPosition();
  const glm::quat restRotation = source.LocalRotation();
  tweens.KillTweensOf(source);
  const glm::vec3 p = source.Position();
  const glm::vec3 r = source.Right();

  rs::Ref<FallingWeaponPart> self(this);
  rs::Ref<rs::Transform> model = rs::TransformRef(&source);
  // Landed: the model goes back in place for the next time the part is shown.
  auto land = [self, model, restPosition, restRotation] {
    // The part or its model may be gone by the time the tween completes, so both references are
    // looked up again here.
    FallingWeaponPart* part = self.Get();
    rs::Transform* modelTransform = model.Get();
    if (!part || !modelTransform) return;
    part->GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(*modelTransform);
    modelTransform->SetLocalPose(restPosition, restRotation);
    part->Object().SetActive(false);
  };

  // Every tween of a falling part runs on the real clock: slow motion does not stretch it.
  if (_fallOffStyle == FallOffStyle::TumbleAside) {
    // Two loops of 0.5 s fill the 1 s of the sideways fall.
    tweens.Rotate(source, kTumbleEuler, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(kTumbleLoops, LoopType::Incremental)
        .SetUpdate(true);
    tweens.MoveX(source, p.x + r.x, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    tweens.MoveZ(source, p.z + r.z, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    const float landing = p.y + r.y - 1.0f;
    // From height 2 with a level right axis, landing is 1 and the hop peaks at 2 + 1/3 + 0.1,
    // about 2.43. The drop below waits out these 0.35 s and takes 0.65 s, ending together with the
    // x and z moves.
    tweens.MoveY(source, p.y + (p.y - landing) / 3.0f + 0.1f, 0.35f).SetEase(Ease::OutSine).SetUpdate(true);
    tweens.MoveY(source, landing, 0.65f).SetDelay(0.35f).SetEase(Ease::InSine).SetUpdate(true).OnComplete(land);
  } else {
    tweens.Rotate(source, kTumbleEuler, 0.375f)
        .SetEase(Ease::Linear)
        .SetLoops(kTumbleLoops, LoopType::Incremental)
        .SetUpdate(true);
    // Tweening x and z to their present values holds the model to a vertical line in the world
    // even if the weapon moves.
    tweens.MoveX(source, p.x, 0.75f).SetEase(Ease::Linear).SetUpdate(true);
    tweens.MoveZ(source, p.z, 0.75f).SetEase(Ease::Linear).SetUpdate(true);
    tweens.MoveY(source, p.y - 1.0f, 0.75f).SetEase(Ease::InSine).SetUpdate(true).OnComplete(land);
  }
}

}  // namespace game
