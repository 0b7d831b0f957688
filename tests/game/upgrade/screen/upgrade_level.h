#pragma once
// A level scene of the shipped game (player, gun, HUD, upgrade screen), by default with one
// far-off enemy that never comes, stepped headless at 60 frames a second. The screen is opened and closed
// through its object, as the mode switch button does, and slots are held through their hold
// buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/composition/level_lifetime_scope.h"
#include "game/composition/shipped_game.h"
#include "game/content/signals/game_signals.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/haptics/haptics.h"
#include "platform/random/random.h"
#include "platform/render/render_backend.h"
#include "support/wait.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline const std::string kQuietLevel =
    R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"}, "walls": []},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight", "enemies": [{"template": "Enemy", "position": [0, 0, -40], "yaw": 180}]}]})";

struct UpgradeLevel : ShippedGame {
  // With a renderer the level is drawn (the window must be open first).
  explicit UpgradeLevel(int32_t money = 0, std::unique_ptr<rs::RenderBackend> renderer = nullptr,
                        const std::string& levelText = kQuietLevel)
      : ShippedGame(std::move(renderer)) {
    assets.gameData.currency = money;
    Load(levelText);
    Run(0.1f);
  }
  void Frame() { world.Frame(kFrame); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }
  double Now() const { return world.GetClock().RealTime(); }

  GameData& Data() { return assets.gameData; }
  GameSignals& Signals() { return *world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>(); }
  WeaponUpgradePanel& Panel() { return *world.FindComponent<WeaponUpgradePanel>(true); }
  ModeSwitchButton& ModeSwitch() { return *world.FindComponent<ModeSwitchButton>(true); }
  CurrencyTransferAnimation& Flights() { return *world.FindComponent<CurrencyTransferAnimation>(true); }
  PlayerGunController& Gun() { return *world.FindComponent<PlayerGunController>(); }
  uint64_t Haptics() const { return world.FindSystem<rs::Haptics>()->ImpactCount(); }

  void Open() {
    Panel().Object().SetActive(true);
    Frame();
  }
  void Close() {
    Panel().Object().SetActive(false);
    Frame();
  }
  UI::Upgrade::UpgradeSlotUI& Slot(WeaponPartType type) {
    UI::Upgrade::UpgradeSlotUI* slot = Panel().GetUpgradeSlot(type);
    EXPECT_NE(slot, nullptr) << EnumName(type);
    return *slot;
  }
  static void Press(HoldButton& button) { button.OnPointerDown({}); }
  static void Release(HoldButton& button) { button.OnPointerUp({}); }
  void Press(UI::Upgrade::UpgradeSlotUI& slot) { Press(*slot.holdButton); }
  void Release(UI::Upgrade::UpgradeSlotUI& slot) { Release(*slot.holdButton); }

  // Money in hand plus everything paid into parts and the evolve.
  int32_t MoneyHeld() {
    int32_t total = Data().currency + Data().purchaseEvolveProgress;
    for (const PurchaseProgress& p : Data().purchaseProgresses) total += p.currentMoney;
    return total;
  }
};

// Steps frames until `done`, failing the test after `seconds` of frames.
template <typename Done>
bool RunUntil(UpgradeLevel& level, Done&& done, float seconds, const std::string& what) {
  return rs::testing::StepUntil(
      done, static_cast<int>(seconds * 60.0f), [&level] { level.Frame(); }, what);
}

}  // namespace game::test
