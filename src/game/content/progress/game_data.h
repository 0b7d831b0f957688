#pragma once
// The player's progress: one instance for the whole run of the app, shared by every scene.
// Its starting values are authored in content/data/game_data.json; the seven fields below are
// saved, in this order. Nothing here saves: the level scene's creation, a won level and the
// debug level switch do.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/progress/auto_save_data_asset.h"
#include "game/content/progress/purchase_progress.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace game {

class ContentFile;

class GameData : public AutoSaveDataAsset {
 public:
  static constexpr std::string_view kAuthoredFile = "data/game_data.json";
  // The name an asset whose savePath is left empty saves under.
  static constexpr std::string_view kDefaultSavePath = "Data.GameData";
  static constexpr int32_t kWeaponCount = 3;
  // The last level index: the level id (currentLevel x 1000 + stage + 1001) and "MISSION n"
  // stay exact integers up to it. Winning it stays on it.
  static constexpr int32_t kMaxLevel = 999999;

  // Index into the player's weapon templates: 0, 1 or 2.
  int32_t currentWeapon = 0;
  // Bought level of each part of the current weapon, by WeaponPartType; 5 elements.
  std::vector<int32_t> activatedWeaponParts;
  // One record for each part that can be bought.
  std::vector<PurchaseProgress> purchaseProgresses;
  int32_t purchaseEvolveProgress = 0;
  int32_t currency = 0;
  // From 0; the player sees currentLevel + 1.
  int32_t currentLevel = 0;
  // The price of the next evolve once fixed; 0 = not fixed yet.
  int32_t tempEvolvePrice = 0;

  // The starting values of the shipped file (built into the game).
  GameData();

  // Replaces the starting values with the authored ones. Faults are logged with the file and
  // the JSON path; a faulty value keeps the shipped file's start. False when anything was wrong.
  bool LoadAuthored(const std::filesystem::path& file);

  int32_t GetCurrency() const { return currency; }
  // No lower bound: spending more than the balance leaves it negative. Both saturate at the
  // ends of int32 instead of wrapping.
  int32_t SpendCurrency(int32_t amount);
  int32_t AddCurrency(int32_t amount);
  // currentLevel + 1, up to kMaxLevel.
  void AdvanceLevel();
  int32_t GetCurrentWeaponLevel(WeaponPartType weaponPartType) const;
  void SetCurrentWeaponLevel(WeaponPartType weaponPartType, int32_t level);
  // -1 for NONE, 0 for every part.
  void ResetCurrentWeaponLevel();
  // The first record of that part, or null; changes through it change the asset.
  PurchaseProgress* GetPurchaseProgressRef(WeaponPartType weaponPartType);
  int32_t GetPurchaseEvolveProgress() const { return purchaseEvolveProgress; }
  void SetPurchaseEvolveProgress(int32_t value) { purchaseEvolveProgress = value; }
  // One evolve price for whatever weapon is current.
  int32_t GetEvolvePrice(WeaponKey) const { return tempEvolvePrice; }
  bool HasEvolvePriceSet() const { return tempEvolvePrice != 0; }
  void SetEvolvePrice(int32_t evolvePrice) { tempEvolvePrice = evolvePrice; }
  // 0 -> 1 -> 2 -> 0.
  void IncrementWeaponIndex();

 protected:
  const std::vector<Field>& RuntimeFields() const override;
  bool AfterLoad() override;

 private:
  // The values that a broken invariant is repaired from: the authored ones once read (the
  // shipped file's at first). Left empty, a repair falls back on the first weapon with nothing
  // bought.
  struct Starting {
    int32_t currentWeapon = 0;
    std::vector<int32_t> activatedWeaponParts;
    std::vector<PurchaseProgress> purchaseProgresses;
  };
  // Reads `content`'s starting values over the present ones, repairs them from _starting and
  // makes them the new starts; false when anything was wrong.
  bool ReadStart(ContentFile&& content);
  bool IndexesAPart(WeaponPartType weaponPartType) const;
  // Each repair is logged as an error naming `source`; false when something needed repair.
  bool RepairInvariants(const Starting& from, std::string_view source);

  Starting _starting;
};

}  // namespace game
