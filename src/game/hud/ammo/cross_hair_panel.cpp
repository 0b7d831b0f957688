/*
 * Shows a crosshair where the player presses and fades it out after release. Press and hold
 * signals make it fully visible at the pointer; release stores a deadline, and until that passes
 * LateUpdate takes a share of the alpha away each frame.
 */
#include "game/hud/ammo/cross_hair_panel.h"

#include <algorithm>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace game {

void CrossHairPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _gameData = resolver.Resolve<GameData>();
}

void CrossHairPanel::Listen(GameSignals& signals, bool on) {
  signals.OnFireRequestDown.Link(on, this, &CrossHairPanel::OnFireRequestDown);
  signals.OnFireRequestUp.Link(on, this, &CrossHairPanel::OnFireRequestUp);
  signals.OnFireRequestHolding.Link(on, this, &CrossHairPanel::OnFireRequestHolding);
}

void CrossHairPanel::OnFireRequestDown(glm::vec3 pointer) {
  // Scaled only on the press, so a scope level gained while holding shows from the next press on.
  if (rs::ui::CanvasGroup* group = crossHair.Get())
    group->GetTransform().SetLocalScale(glm::vec3(1.0f) * ScaleForScopeLevel());
  ShowAt(pointer);
}

void CrossHairPanel::OnFireRequestHolding(glm::vec3 pointer) { ShowAt(pointer); }

void CrossHairPanel::OnFireRequestUp(glm::vec3) {
  _alphaReduceTimer = static_cast<float>(GetWorld().GetClock().GameTime()) + crossHairHideDuration;
}

void CrossHairPanel::ShowAt(glm::vec3 pointer) {
  rs::ui::CanvasGroup* group = crossHair.Get();
  if (!group) return;
  group->alpha = 1.0f;
  group->GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
}

// A scope level without an entry is an authoring fault: it is reported once and the nearest
// entry serves.
float CrossHairPanel::ScaleForScopeLevel() {
  const int level = _gameData ? _gameData->GetCurrentWeaponLevel(WeaponPartType::SCOPE) : 0;
  if (level >= 0 && level < static_cast<int>(gunLevelScales.size())) return gunLevelScales[static_cast<size_t>(level)];
  if (!_reportedMissingScale) {
    rs::log::Error("CrossHairPanel on \"{}\" has no crosshair scale for scope level {} ({} given)", Object().Name(),
                   level, gunLevelScales.size());
    _reportedMissingScale = true;
  }
  if (gunLevelScales.empty()) return 1.0f;
  // With 3 scales, level 5 uses the last and level -1 the first. The empty list has to be ruled
  // out before this, as its upper bound would be -1.
  return gunLevelScales[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(gunLevelScales.size()) - 1))];
}

void CrossHairPanel::LateUpdate() {
  const rs::Clock& clock = GetWorld().GetClock();
  // The deadline is the end of the fade, not its start: once it has passed, nothing more changes
  // here.
  if (_alphaReduceTimer < clock.GameTime()) return;
  rs::ui::CanvasGroup* group = crossHair.Get();
  if (!group || crossHairHideDuration <= 0.0f) return;
  // A duration of 0.5 seconds and a frame of 0.1 take off 0.2, so five such frames bring the alpha
  // to 0. The check above keeps a zero duration out of the division.
  group->alpha = std::clamp(group->alpha - clock.DeltaTime() / crossHairHideDuration, 0.0f, 1.0f);
}

}  // namespace game
