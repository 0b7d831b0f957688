#pragma once
// A hit on the player flashes the screen's edge red and knocks the phone once (when the player
// keeps haptics on), so getting hurt is never missed. The flash runs on the real clock: it
// plays the same in slow motion and while the game is frozen.
#include "game/hud/player_health/player_hurt_listener.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

namespace game {

class DamageFlash : public PlayerHurtListener {
 public:
  rs::Ref<rs::ui::CanvasGroup> edge;  // the red rim; transparent at rest
  float peakAlpha = 0.85f;
  float riseSeconds = 0.06f;
  float fadeSeconds = 0.55f;

 protected:
  void OnCreate() override;

 private:
  void OnPlayerTakeDamage() override;
};

}  // namespace game
