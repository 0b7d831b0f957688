#pragma once
// The enemies' health bars of the running stage: each stage start throws the old bars away and
// spawns one for every living enemy of the new stage (chests and safes get none). A stage with
// nothing to fight just clears them.
#include <string>
#include <vector>

#include "game/content/signals/signal_listener.h"
#include "game/hud/health_bar/health_bar_ui.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class HealthBarPanel : public SignalListener {
 public:
  // Template of one bar (a HealthBarUI).
  std::string pfHealthBar;

  const std::vector<rs::Ref<HealthBarUI>>& healthBar() const { return _healthBar; }

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnStageStarted(const StageEntities* entities);
  void Clear();

  std::vector<rs::Ref<HealthBarUI>> _healthBar;
};

}  // namespace game
