#include "game/hud/health_bar/health_bar_panel.h"

#include "game/world/target/enemy.h"
#include "platform/core/world.h"
#include "platform/log/check.h"

namespace game {

void HealthBarPanel::Listen(GameSignals& signals, bool on) {
  signals.OnStageStarted.Link(on, this, &HealthBarPanel::OnStageStarted);
}

void HealthBarPanel::OnStageStarted(const StageEntities* entities) {
  Clear();
  if (!entities) return;  // a stage with nothing to fight
  for (BaseEntity* entity : *entities) {
    if (!entity || entity->isDead() || !dynamic_cast<Enemy*>(entity)) continue;
    rs::SceneObject* spawned = GetWorld().Spawn(pfHealthBar);
    if (!spawned) return;  // the unknown template is already logged
    HealthBarUI* bar = spawned->GetComponent<HealthBarUI>();
    RS_CHECK(bar, "Template \"{}\" has no HealthBarUI for the enemies' health bars", pfHealthBar);
    if (!bar) {
      GetWorld().Destroy(*spawned);
      return;
    }
    bar->AssignEntity(entity);
    _healthBar.emplace_back(bar);
  }
}

// A bar whose enemy was already removed went with it (it hangs on the enemy's head).
void HealthBarPanel::Clear() {
  for (const auto& ref : _healthBar)
    if (HealthBarUI* bar = ref.Get()) GetWorld().Destroy(bar->Object());
  _healthBar.clear();
}

}  // namespace game
