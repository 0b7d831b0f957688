#pragma once
// One ammunition icon: a bullet or a rocket, active or spent. Pool icons also play the flight
// of a spent round: the casing, smaller than the round, flicked up and out to the screen's edge
// (away from the column and the middle of the screen), tumbling and fading out, then switched
// off. Its distances are reference units of the HUD.
#include <glm/vec2.hpp>

#include "game/content/tables/tuning_table.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game {

// The spent round's flight, from content/templates/hud.json ("spentRound").
#define GAME_SPENT_ROUND_TUNING(ROW)                                   \
  /* of the round's icon */                                            \
  ROW(float, scale, 1.0f, Tuned(Above(0).AtMost(100)))                 \
  /* from, to; negative is towards the left edge */                    \
  ROW(glm::vec2, sideways, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  ROW(glm::vec2, rise, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))     \
  ROW(glm::vec2, drop, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))     \
  ROW(float, seconds, 1.0f, Tuned(Above(0).AtMost(60)))

struct SpentRoundTuning {
  GAME_SPENT_ROUND_TUNING(GAME_TUNING_MEMBER)
};

class AmmoUI : public rs::Component {
 public:
  SpentRoundTuning spentFlight;  // the pool icons' flight
  rs::Ref<rs::ui::Image> image;
  rs::ui::Sprite activeBullet;
  rs::ui::Sprite spentBullet;
  rs::ui::Sprite activeRocket;
  rs::ui::Sprite spentRocket;
  bool isRocket = false;

  bool isSpent() const { return _isSpent; }

  void ActiveBullet();
  void SpentBullet();
  void SwitchBullet();
  void SwitchRocket();
  void KillCurrentAnimation();
  void DoSpendFlipAndAutoDisable();

 private:
  void ShowMatchingSprite();

  bool _isSpent = false;
};

}  // namespace game
