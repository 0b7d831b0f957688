#pragma once
// A hit on the player flashes the screen's edge red and knocks the phone once (when the player
// keeps haptics on), so getting hurt is never missed. The flash runs on the real clock: it
// plays the same in slow motion and while the game is frozen.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"

namespace game {

class PlayerHealthController;

class DamageFlash : public rs::Component {
 public:
  rs::Ref<rs::ui::CanvasGroup> edge;  // the red rim; transparent at rest
  float peakAlpha = 0.85f;
  float riseSeconds = 0.06f;
  float fadeSeconds = 0.55f;

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPlayerTakeDamage();

  rs::Ref<PlayerHealthController> _playerHealth;
};

}  // namespace game
