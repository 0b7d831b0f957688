#include "game/upgrade/purchases/upgrade_manager.h"

#include "platform/di/container.h"

#include <algorithm>

namespace game {
namespace {

// A price of 0 is paid as soon as it is asked for; paid beyond the price is still all paid.
float Fraction(int32_t paid, int32_t price) {
  return price <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(paid) / static_cast<float>(price));
}

}  // namespace

void UpgradeManager::Inject(rs::di::Resolver& resolver) {
  _gameData = resolver.ResolveRef<GameData>();
  _weaponUpgradePriceConfig = resolver.ResolveRef<WeaponUpgradePriceConfig>();
}

std::optional<int32_t> UpgradeManager::NextPrice(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  // Element 0 is never a price, so a level below 0 cannot rise either.
  const int next = GetWeaponPartLevel(weaponPartType) + 1;
  if (next < 1) return std::nullopt;
  return _weaponUpgradePriceConfig->PriceOfLevel(weaponKey, weaponPartType, next);
}

PurchaseProgress& UpgradeManager::Paid(WeaponPartType weaponPartType) {
  PurchaseProgress* progress = _gameData->GetPurchaseProgressRef(weaponPartType);
  if (!progress) {
    // Only a part with a price but no record gets here; give it one so the payment is kept.
    _gameData->purchaseProgresses.push_back({weaponPartType, 0});
    progress = &_gameData->purchaseProgresses.back();
  }
  return *progress;
}

bool UpgradeManager::CanAffordWeaponPart(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  if (weaponPartType == WeaponPartType::NONE) return false;
  const std::optional<int32_t> price = NextPrice(weaponKey, weaponPartType);
  if (!price) return false;
  const PurchaseProgress* paid = _gameData->GetPurchaseProgressRef(weaponPartType);
  return _gameData->currency >= *price - (paid ? paid->currentMoney : 0);
}

bool UpgradeManager::CanWeaponPartBeUpgraded(WeaponKey weaponKey, WeaponPartType weaponPartType) const {
  return NextPrice(weaponKey, weaponPartType).has_value();
}

bool UpgradeManager::HasPriceForLevel(WeaponKey weaponKey, WeaponPartType weaponPartType, int level) const {
  return _weaponUpgradePriceConfig->HasPriceForLevel(weaponKey, weaponPartType, level);
}

int32_t UpgradeManager::GetWeaponPartLevel(WeaponPartType weaponPartType) const {
  return _gameData->GetCurrentWeaponLevel(weaponPartType);
}

bool UpgradeManager::UpgradeWeaponPart(WeaponKey weaponKey, WeaponPartType weaponPartType) {
  const std::optional<int32_t> price = NextPrice(weaponKey, weaponPartType);
  if (!price) return false;
  PurchaseProgress& paid = Paid(weaponPartType);
  if (paid.currentMoney < *price) return false;
  // Paid beyond the price (payments stay across an evolve, and the new gun may ask less): the
  // excess goes back to the purse rather than being lost.
  _gameData->currency += paid.currentMoney - *price;
  paid.currentMoney = 0;
  _gameData->SetCurrentWeaponLevel(weaponPartType, GetWeaponPartLevel(weaponPartType) + 1);
  return true;
}

float UpgradeManager::GetEvolveProgress(WeaponKey weaponKey) {
  if (!_gameData->HasEvolvePriceSet()) _gameData->SetEvolvePrice(_gameData->currency);
  return Fraction(_gameData->GetPurchaseEvolveProgress(), _gameData->GetEvolvePrice(weaponKey));
}

bool UpgradeManager::EvolveNextWeapon(WeaponKey weaponKey) {
  if (_gameData->GetPurchaseEvolveProgress() < _gameData->GetEvolvePrice(weaponKey)) return false;
  _gameData->SetPurchaseEvolveProgress(0);
  _gameData->SetEvolvePrice(0);
  _gameData->ResetCurrentWeaponLevel();
  _gameData->IncrementWeaponIndex();
  return true;
}

int32_t UpgradeManager::GetEvolveRemainingPrice(WeaponKey weaponKey) const {
  return std::max(0, _gameData->GetEvolvePrice(weaponKey) - _gameData->GetPurchaseEvolveProgress());
}

float UpgradeManager::GetWeaponUpgradeProgress(WeaponKey weaponKey, WeaponPartType weaponPartType,
                                               int32_t& remainingPrice) {
  remainingPrice = 0;
  const std::optional<int32_t> price = NextPrice(weaponKey, weaponPartType);
  if (!price) return 0.0f;
  const int32_t paid = Paid(weaponPartType).currentMoney;
  remainingPrice = std::max(0, *price - paid);
  return Fraction(paid, *price);
}

bool UpgradeManager::SpendMoneyToEvolve(WeaponKey weaponKey, float& progress, bool& hasSpendMoney, int32_t coins) {
  hasSpendMoney = false;
  progress = 0.0f;
  const int32_t before = _gameData->GetPurchaseEvolveProgress();
  const int32_t price = _gameData->GetEvolvePrice(weaponKey);
  // Never beyond the price: the evolve drops what was paid, so coins over it would be lost.
  const int32_t step = std::min({_gameData->currency, std::max(0, coins), std::max(0, price - before)});
  if (step > 0) {
    _gameData->SetPurchaseEvolveProgress(before + step);
    _gameData->SpendCurrency(step);
    hasSpendMoney = true;
  }
  progress = Fraction(before, price);
  return before >= price;
}

bool UpgradeManager::SpendMoneyToWeapon(WeaponKey weaponKey, WeaponPartType weaponPartType, float& progress,
                                        bool& hasSpendMoney, int32_t coins) {
  progress = 0.0f;
  hasSpendMoney = false;
  const std::optional<int32_t> price = NextPrice(weaponKey, weaponPartType);
  if (!price) return false;
  PurchaseProgress& paid = Paid(weaponPartType);
  // Never beyond the price, so no coin is paid in only to be dropped by the purchase.
  const int32_t step = std::min({_gameData->currency, std::max(1, coins), std::max(0, *price - paid.currentMoney)});
  if (step > 0) {
    _gameData->SpendCurrency(step);
    paid.currentMoney += step;
    hasSpendMoney = true;
  }
  progress = Fraction(paid.currentMoney, *price);
  return paid.currentMoney >= *price;
}

bool UpgradeManager::IsAllWeaponUpgradesComplete() const {
  const std::vector<int32_t>& levels = _gameData->activatedWeaponParts;
  return std::all_of(levels.begin() + std::min<size_t>(1, levels.size()), levels.end(),
                     [](int32_t level) { return level == kMaxPartLevel; });
}

}  // namespace game
