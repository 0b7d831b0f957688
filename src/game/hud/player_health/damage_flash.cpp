#include "game/hud/player_health/damage_flash.h"

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/tween/tween_system.h"

namespace game {

void DamageFlash::OnCreate() {
  if (rs::ui::CanvasGroup* group = edge.Get()) group->alpha = 0.0f;
  PlayerHurtListener::OnCreate();
}

void DamageFlash::OnPlayerTakeDamage() {
  // The haptics system plays nothing while the player has haptics off.
  GetWorld().System<rs::Haptics>().MediumImpact();
  rs::ui::CanvasGroup* group = edge.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!group) return;
  // A hit during a flash starts it again from where it stands.
  const rs::tween::TweenTarget target(*group);
  tweens.KillTweensOf(target);
  const rs::Ref<rs::ui::CanvasGroup> ref(group);
  auto get = [ref] { return ref ? ref->alpha : 0.0f; };
  auto set = [ref](float alpha) {
    if (rs::ui::CanvasGroup* g = ref.Get()) g->alpha = alpha;
  };
  tweens.To(target, get, set, peakAlpha, riseSeconds).SetEase(rs::tween::Ease::OutQuad).SetUpdate(true);
  tweens.To(target, get, set, 0.0f, fadeSeconds).SetDelay(riseSeconds).SetEase(rs::tween::Ease::InQuad).SetUpdate(true);
}

}  // namespace game
