/*
 * Lays out one image per point of maximum health and recolours the row from the controller's
 * current health. Start builds the row once and draws it without punches; each hurt callback from
 * the base class then redraws it through the same Show. The count drawn last is kept between
 * calls, which is how a hit tells newly lost pips from those already dark.
 */
#include "game/hud/player_health/player_health_panel.h"

#include <algorithm>

#include "game/widgets/hud_widgets.h"
#include "game/widgets/row_layout.h"
#include "game/world/player_health/player_health_controller.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {

constexpr rs::ui::Color kLit{0.96f, 0.27f, 0.25f, 1.0f};
constexpr rs::ui::Color kSpent{0.04f, 0.05f, 0.1f, 0.55f};
constexpr rs::ui::Color kHeartGone{0.35f, 0.35f, 0.4f, 1.0f};
constexpr float kPipPunch = 0.6f;
constexpr float kHeartPunch = 0.35f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kBeatScale = 1.18f;
constexpr float kBeatSeconds = 0.32f;

}  // namespace

// The health is full by now: the controller sets it when it is created.
void PlayerHealthPanel::Start() {
  PlayerHealthController* health = PlayerHealth();
  rs::Transform* root = pipRoot.Get();
  if (!health || !root) {
    Object().SetActive(false);  // nothing to show: a scene without a player
    return;
  }
  const int count = std::max(health->maxHealth, 0);
  // With the default 160 row and 32 spacing, five pips keep 32 while eight narrow to 20, each 15
  // wide. A count of zero skips the division.
  const float spacing = count > 0 ? std::min(pipSpacing, rowWidth / static_cast<float>(count)) : pipSpacing;
  if (auto* row = root->Object().GetComponent<RowLayout>()) row->spacing = spacing;
  for (int i = 0; i < count; ++i) {
    rs::ui::Image& pip = hud::MakeImage(GetWorld(), *root, "Pip", hud::At({0.5f, 0.5f}, {spacing * 0.75f, pipHeight}),
                                        "panel_rounded", kLit);
    pip.type = rs::ui::ImageType::Sliced;
    pip.raycastTarget = false;
    _pips.emplace_back(&pip);
  }
  _shown = count;
  Show(health->currentHealth, Cause::Start);
}

void PlayerHealthPanel::OnPlayerTakeDamage() {
  if (PlayerHealthController* health = PlayerHealth()) Show(health->currentHealth, Cause::Hit);
}

void PlayerHealthPanel::Show(int health, Cause cause) {
  const bool hit = cause == Cause::Hit;
  // Health below zero or above the row's length still gives a valid count of lit pips.
  const int lit = std::clamp(health, 0, static_cast<int>(_pips.size()));
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  for (int i = 0; i < static_cast<int>(_pips.size()); ++i) {
    rs::ui::Image* pip = _pips[static_cast<size_t>(i)].Get();
    if (!pip) continue;
    pip->color = i < lit ? kLit : kSpent;
    // Going from 5 to 3 punches pips 3 and 4 only.
    if (hit && i >= lit && i < _shown) {
      rs::Transform& t = pip->GetTransform();
      // A punch cut short leaves the scale partway, so it is reset before the next one starts.
      tweens.KillTweensOf(t);
      t.SetLocalScale(glm::vec3(1.0f));
      tweens.PunchScale(t, glm::vec3(kPipPunch), kPunchSeconds, 6, 0.5f).SetUpdate(true);
    }
  }
  _shown = lit;

  rs::ui::Image* image = heart.Get();
  if (!image) return;
  rs::Transform& t = image->GetTransform();
  // This also ends the endless beat when health drops from 1 to 0.
  tweens.KillTweensOf(t);
  t.SetLocalScale(glm::vec3(1.0f));
  image->color = lit > 0 ? hud::palette::kWhite : kHeartGone;
  // The cause is not checked here, so a player who starts with one point sees the beat at once.
  if (lit == 1) {
    // The last point: a beat that goes on until the fight ends one way or the other.
    tweens.Scale(t, glm::vec3(kBeatScale), kBeatSeconds)
        .SetEase(rs::tween::Ease::InOutSine)
        .SetLoops(-1, rs::tween::LoopType::Yoyo)
        .SetUpdate(true);
  } else if (hit) {
    tweens.PunchScale(t, glm::vec3(kHeartPunch), kPunchSeconds, 6, 0.5f).SetUpdate(true);
  }
}

}  // namespace game
