#pragma once
// The weapon upgrade screen in the level's HUD: the mode switch button (bottom left), the
// haptics switch (top left), the screen itself (closed), its evolve slot and hint, and the
// coin icons that fly from the money counter into a held slot. The screen draws over the
// fight; the money counter and the flying coins over the screen; the tap-to-play prompt and the
// result panels over everything.
#include "game/hud/screen/hud.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace game {

class CurrencyTransferAnimation;
class ModeSwitchButton;
class PreferenceToggle;
class WeaponUpgradePanel;

struct UpgradeScreenPieces {
  rs::Ref<WeaponUpgradePanel> panel;
  rs::Ref<ModeSwitchButton> modeSwitch;
  rs::Ref<PreferenceToggle> haptics;
  rs::Ref<CurrencyTransferAnimation> coinFlights;
};

// Laid out by `tuning` (upgrade_screen.json); the slot template must be registered
// (RegisterUpgradeTemplates).
UpgradeScreenPieces BuildUpgradeScreen(rs::World& world, const HudPieces& hud, const UpgradeScreenTuning& tuning);

}  // namespace game
