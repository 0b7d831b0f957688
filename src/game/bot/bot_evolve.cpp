/*
 * Turns a waiting evolve stage into the bot's next step on the upgrade screen. A closed screen
 * gets a tap on the mode switch, and an open one in evolve mode gets a hold on the evolve slot. In
 * every other case there is no move, which leaves FindUpgradeMove to go on to its ordinary ones.
 */
#include "game/bot/bot_evolve.h"

#include <vector>

#include "game/flow/stages/evolve_stage.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "platform/core/world.h"

namespace game {
namespace {

const EvolveStage* WaitingEvolveStage(const rs::World& world) {
  std::vector<EvolveStage*> stages;
  world.FindComponents(stages);
  for (const EvolveStage* stage : stages)
    if (stage->hasStageActivated && !stage->hasStageSucceed && !stage->hasPlayerWeaponChanged()) return stage;
  return nullptr;
}

}  // namespace

bool EvolveAnimationPlaying(const rs::World& world) { return world.FindComponent<EvolveAnim>() != nullptr; }

std::optional<BotUpgradeMove> FindEvolveMove(rs::World& world) {
  if (!WaitingEvolveStage(world)) return std::nullopt;
  const auto* panel = world.FindComponent<WeaponUpgradePanel>();
  // A closed screen still gives no move while the switch is hidden or reloading, as TapModeSwitch
  // checks both.
  if (!panel || !panel->IsActiveAndEnabled()) return TapModeSwitch(world);
  // A screen opened in upgrade mode before the stage is closed by the ordinary moves first.
  if (!panel->isEvolveMode() || panel->isSpendLocked()) return std::nullopt;
  UI::Upgrade::EvolveSlotUI* slot = panel->GetEvolveSlot();
  const HoldButton* button = slot ? slot->holdButton.Get() : nullptr;
  const std::optional<glm::vec2> at = button ? ScreenPoint(*button) : std::nullopt;
  if (!at) return std::nullopt;
  // The finger goes to the hold button, but the move carries the slot, because KeepHolding asks
  // the slot whether it is still expanded.
  return BotUpgradeMove{BotUpgradeMove::Kind::Hold, *at, slot};
}

}  // namespace game
