#pragma once
// The economy of the upgrade screen: whether a part of the current weapon can still rise and
// be paid for, payment step by step (at least 1 coin towards a part level, 5 towards an evolve, more as a hold goes
// on), buying the level once paid, and evolving to the next weapon. All state is in GameData; it raises no events and
// never saves (the screen raises, a won level saves).
#include "game/content/config/weapon_upgrade_price_config.h"
#include "game/content/progress/game_data.h"
#include "platform/core/component.h"

#include <optional>

namespace game {

class UpgradeManager : public rs::Component {
 public:
  static constexpr int32_t kEvolveStep = 5;

  void Inject(rs::di::Resolver& resolver) override;

  bool CanAffordWeaponPart(WeaponKey weaponKey, WeaponPartType weaponPartType) const;
  bool CanWeaponPartBeUpgraded(WeaponKey weaponKey, WeaponPartType weaponPartType) const;
  bool HasPriceForLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const;
  int32_t GetWeaponPartLevel(WeaponPartType weaponPartType) const;
  // Buys the next level when it is fully paid; what was paid beyond the price goes back to the
  // money held.
  bool UpgradeWeaponPart(WeaponKey weaponKey, WeaponPartType weaponPartType);
  // Paid / price of the evolve. The first call fixes the price at all the money held now.
  float GetEvolveProgress(WeaponKey weaponKey);
  bool EvolveNextWeapon(WeaponKey weaponKey);
  // The evolve's price less what is paid (0 while no price is fixed).
  int32_t GetEvolveRemainingPrice(WeaponKey weaponKey) const;
  // Paid / price of the part's next level, and the money still missing (0 for both when the
  // part cannot rise).
  float GetWeaponUpgradeProgress(WeaponKey weaponKey, WeaponPartType weaponPartType, int32_t& remainingPrice);
  // One payment step of up to `coins` (never beyond the price); true when the evolve is paid.
  // The fraction and the result are those from before this step's payment, so the step that
  // pays the last coin still reports false.
  bool SpendMoneyToEvolve(WeaponKey weaponKey, float& progress, bool& hasSpendMoney, int32_t coins = kEvolveStep);
  // One payment step of up to `coins` (never beyond the price); true when the part's next
  // level is paid.
  bool SpendMoneyToWeapon(WeaponKey weaponKey, WeaponPartType weaponPartType, float& progress, bool& hasSpendMoney,
                          int32_t coins = 1);
  // Every part at the top level; element 0 (NONE) is not looked at.
  bool IsAllWeaponUpgradesComplete() const;

 private:
  // The price of level L + 1 of the part, when it can still rise.
  std::optional<int32_t> NextPrice(WeaponKey weaponKey, WeaponPartType weaponPartType) const;
  // The money paid towards the part's next level (the record is there: GameData repairs it).
  PurchaseProgress& Paid(WeaponPartType weaponPartType);

  rs::Ref<GameData> _gameData;
  rs::Ref<WeaponUpgradePriceConfig> _weaponUpgradePriceConfig;
};

}  // namespace game
