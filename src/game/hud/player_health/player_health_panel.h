#pragma once
// The player's health in the HUD: a heart beside one pip per point of health, lit while the
// point is left. A hit dims the pips it took with a jolt of the heart, and at the last point the
// heart keeps beating, so the player sees a failure coming. Its animations run on the real
// clock, so they play in slow motion too.
#include <vector>

#include <glm/vec2.hpp>

#include "game/hud/player_health/player_hurt_listener.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

namespace game {

class PlayerHealthPanel : public PlayerHurtListener {
 public:
  rs::Ref<rs::Transform> pipRoot;  // the pips are made under it at start, one per point of health
  rs::Ref<rs::ui::Image> heart;
  float pipSpacing = 32.0f;  // centre to centre; narrower when many pips must fit the row
  float rowWidth = 160.0f;
  float pipHeight = 44.0f;

  // The points shown lit, and the pips in row order.
  int shownHealth() const { return _shown; }
  const std::vector<rs::Ref<rs::ui::Image>>& pips() const { return _pips; }

 protected:
  void Start() override;

 private:
  void OnPlayerTakeDamage() override;
  // A hit punches the points it took and the heart; the first showing only lays them out.
  enum class Cause { Start, Hit };
  void Show(int health, Cause cause);

  std::vector<rs::Ref<rs::ui::Image>> _pips;
  int _shown = 0;
};

}  // namespace game
