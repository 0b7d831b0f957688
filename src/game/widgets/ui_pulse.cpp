/*
 * Start launches endless back-and-forth tweens on the transform, and OnDestroy kills them so that
 * none outlives its target.
 */
#include "game/widgets/ui_pulse.h"

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

void UiPulse::Start() {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Transform& transform = GetTransform();
  tweens.KillTweensOf(transform);
  // The target builds on the current scale: 2 with a factor of 1.1 swings between 2 and 2.2, a
  // full breath taking two periods.
  tweens.Scale(transform, transform.LocalScale() * scale, period)
      .SetEase(rs::tween::Ease::InOutSine)
      .SetLoops(-1, rs::tween::LoopType::Yoyo)
      .SetUpdate(true);
  if (drift != glm::vec2(0.0f))
    tweens.MoveLocal(transform, glm::vec3(drift, 0.0f), period)
        .SetRelative()
        .SetEase(rs::tween::Ease::InOutSine)
        .SetLoops(-1, rs::tween::LoopType::Yoyo)
        .SetUpdate(true);
}

void UiPulse::OnDestroy() { GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(GetTransform()); }

}  // namespace game
