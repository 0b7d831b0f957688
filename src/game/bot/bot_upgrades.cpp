/*
 * Decides what the bot does on the upgrade screen by reading the scene anew at each call, with no
 * memory of its own. The evolve animation blocks everything, then an evolve stage has first say,
 * and only then do ordinary purchases and the opening or closing of the screen follow. Once a hold
 * has begun, KeepHolding is the question to ask, as it looks at the held slot alone and not at
 * what would be the best move now.
 */
#include "game/bot/bot_upgrades.h"

#include "game/bot/bot_evolve.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"

namespace game {

std::optional<glm::vec2> ScreenPoint(const rs::Component& widget) {
  const auto* rect = widget.Object().GetComponent<rs::ui::UiRect>();
  // The rectangle of a hidden widget is no place to press, so it gives no point.
  if (!rect || !widget.Object().ActiveInHierarchy()) return std::nullopt;
  return rect->WorldRect().Center();
}

std::optional<BotUpgradeMove> TapModeSwitch(rs::World& world) {
  auto* button = world.FindComponent<ModeSwitchButton>();
  // The button takes no tap while reloading, so there is no move until that ends.
  if (!button || button->isReloading()) return std::nullopt;
  std::optional<glm::vec2> at = ScreenPoint(*button);
  if (!at) return std::nullopt;
  return BotUpgradeMove{BotUpgradeMove::Kind::Tap, *at, {}};
}

bool UpgradeScreenOpen(const rs::World& world) {
  const auto* panel = world.FindComponent<WeaponUpgradePanel>();
  return panel && panel->IsActiveAndEnabled();
}

std::optional<BotUpgradeMove> FindUpgradeMove(rs::World& world, bool opensAlone) {
  if (EvolveAnimationPlaying(world)) return std::nullopt;
  // Comes before the `opensAlone` test, so an evolve stage opens the screen even for a bot that
  // leaves a pulsing button alone.
  if (std::optional<BotUpgradeMove> evolve = FindEvolveMove(world)) return evolve;
  auto* panel = world.FindComponent<WeaponUpgradePanel>();
  if (!panel || !panel->IsActiveAndEnabled()) {
    const auto* button = world.FindComponent<ModeSwitchButton>();
    if (opensAlone && button && button->isAnnouncing()) return TapModeSwitch(world);
    return std::nullopt;
  }
  // Slots for ordinary parts are not bought in evolve mode; the hold there comes from
  // FindEvolveMove.
  if (panel->isEvolveMode()) return std::nullopt;
  // Slots show again, and take presses, once the lock after a purchase is over.
  if (panel->isSpendLocked()) return std::nullopt;
  const auto* upgrades = world.FindComponent<UpgradeManager>();
  const WeaponRoot* weapon = panel->currentWeapon();
  if (!upgrades || !weapon) return std::nullopt;
  const auto& markers = panel->weaponUpgradeReferencePoints();
  const auto& slots = panel->currentUpgradeSlots();
  // Marker and slot belong together by index, and the shorter list sets the end: with 3 markers
  // and 2 slots, only 0 and 1 are looked at.
  for (size_t i = 0; i < markers.size() && i < slots.size(); ++i) {
    const UpgradeSlotUIRef* marker = markers[i].Get();
    UI::Upgrade::UpgradeSlotUI* slot = slots[i].Get();
    if (!marker || !slot || !upgrades->CanAffordWeaponPart(weapon->weaponKey, marker->upgradeSlotType)) continue;
    // The first affordable slot that shows is taken. One that is hidden is passed over, and the
    // search goes on.
    if (std::optional<glm::vec2> at = ScreenPoint(*slot)) return BotUpgradeMove{BotUpgradeMove::Kind::Hold, *at, slot};
  }
  // Nothing left to buy: back to the fight, if the button is there to say so.
  return TapModeSwitch(world);
}

bool KeepHolding(const rs::World& world, const rs::Component* slot) {
  // An empty slot or a closed screen ends the hold.
  if (!slot || !UpgradeScreenOpen(world)) return false;
  // The slot may be of either kind, so both casts are tried; any other component lets go.
  if (const auto* upgrade = slot->As<UI::Upgrade::UpgradeSlotUI>()) return upgrade->isExpanded();
  const auto* evolve = slot->As<UI::Upgrade::EvolveSlotUI>();
  return evolve && evolve->isExpanded();
}

}  // namespace game
