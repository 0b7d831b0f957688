/*
 * Holds the player's progress, starts it from authored values and keeps it within its rules.
 * ReadStart fills the live fields, has RepairInvariants correct them, and copies part of the
 * result to _starting, from which a damaged save is later repaired. Because LoadAuthored writes
 * the live fields, calling it after Load would overwrite the loaded progress. The remaining
 * methods change or look up weapon, part, money and level values in memory; writing them to the
 * file is left to Save.
 */
#include "game/content/progress/game_data.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "platform/files/files.h"
#include "platform/log/check.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace game {

GameData::GameData() {
  // Set before ReadStart, which keeps the current savePath when the file's name is missing or
  // refused.
  savePath = std::string(kDefaultSavePath);
  ReadStart(ShippedFile(kAuthoredFile));
}

const std::vector<AutoSaveDataAsset::Field>& GameData::RuntimeFields() const {
  // The strings are the keys in the save file. Changing one makes the value in existing saves an
  // unknown key, which is logged and ignored.
  static const std::vector<Field> fields = {
      RuntimeData<AutoSaveDataAsset, &GameData::currentWeapon>("currentWeapon"),
      RuntimeData<AutoSaveDataAsset, &GameData::activatedWeaponParts>("activatedWeaponParts"),
      RuntimeData<AutoSaveDataAsset, &GameData::purchaseProgresses>("purchaseProgresses"),
      RuntimeData<AutoSaveDataAsset, &GameData::purchaseEvolveProgress>("purchaseEvolveProgress"),
      RuntimeData<AutoSaveDataAsset, &GameData::currency>("currency"),
      RuntimeData<AutoSaveDataAsset, &GameData::currentLevel>("currentLevel"),
      RuntimeData<AutoSaveDataAsset, &GameData::tempEvolvePrice>("tempEvolvePrice"),
  };
  return fields;
}

// A repair returns true, which makes Read report a fault, so a save file that was read is moved
// aside before the next save.
bool GameData::AfterLoad() { return RepairInvariants(_starting, fullSavePath()); }

bool GameData::LoadAuthored(const std::filesystem::path& file) { return ReadStart(ContentFile(file)); }

bool GameData::ReadStart(ContentFile&& content) {
  ContentReader& reader = content.Reader();
  ContentObject& root = content.Root();
  std::string path = savePath;
  if (root.Read("savePath", path, Need::Required)) {
    // An empty name would save over the data folder itself; a path could save anywhere.
    bool blank = std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c); });
    // An empty string counts as blank too, since all_of is true for an empty range.
    if (blank)
      savePath = std::string(kDefaultSavePath);
    else if (rs::files::IsPlainName(path))
      savePath = path;
    else
      reader.NotAName("savePath", path);
  }
  root.Read("currentWeapon", currentWeapon, Need::Required);
  root.Read("activatedWeaponParts", activatedWeaponParts, Need::Required);
  // All records or none, like every other value.
  if (const ContentReader::Json::array_t* items = root.Array("purchaseProgresses", Need::Required)) {
    std::vector<PurchaseProgress> records;
    for (size_t i = 0; i < items->size(); ++i) {
      ContentObject item(reader, (*items)[i], root.ItemPath("purchaseProgresses", i));
      PurchaseProgress record;
      const bool part = item.Read("weaponPartType", record.weaponPartType, Need::Required);
      const bool money = item.Read("currentMoney", record.currentMoney, Need::Required);
      if (part && money) records.push_back(record);
    }
    // A refused record makes the counts differ: with 3 good records out of 4, the earlier list
    // stays whole.
    if (records.size() == items->size()) purchaseProgresses = std::move(records);
  }
  root.Read("purchaseEvolveProgress", purchaseEvolveProgress, Need::Required);
  root.Read("currency", currency, Need::Required);
  root.Read("currentLevel", currentLevel, Need::Required);
  root.Read("tempEvolvePrice", tempEvolvePrice, Need::Required);
  // The earlier starts repair what the file got wrong; the authored values then become the
  // starts that a damaged save file is repaired from.
  const bool repaired = RepairInvariants(_starting, reader.Source());
  // Copied after the repair, so later repairs draw on corrected values and not on what the file
  // said.
  _starting = {currentWeapon, activatedWeaponParts, purchaseProgresses};
  return !reader.HadErrors() && !repaired;
}

// The order of the steps matters. The size of activatedWeaponParts is put right before the loop
// indexes it by part, and missing purchase records are added before the amounts are checked, so an
// added record is checked as well.
bool GameData::RepairInvariants(const Starting& from, std::string_view source) {
  bool repaired = false;
  if (currentWeapon < 0 || currentWeapon >= kWeaponCount) {
    rs::log::Error("{}: 'currentWeapon' {} is not a weapon index (0 to {}); using {}", source, currentWeapon,
                   kWeaponCount - 1, from.currentWeapon);
    currentWeapon = from.currentWeapon;
    repaired = true;
  }
  if (activatedWeaponParts.size() != kWeaponPartTypeCount) {
    rs::log::Error("{}: 'activatedWeaponParts' holds {} levels instead of {}; using the starting levels", source,
                   activatedWeaponParts.size(), kWeaponPartTypeCount);
    activatedWeaponParts = from.activatedWeaponParts;
    // The starting levels can have the wrong size themselves. The list is then sized to 5 and
    // reset to -1, 0, 0, 0, 0.
    if (activatedWeaponParts.size() != kWeaponPartTypeCount) {
      activatedWeaponParts.resize(kWeaponPartTypeCount);
      ResetCurrentWeaponLevel();
    }
    repaired = true;
  }
  for (WeaponPartType part : kUpgradeableParts) {
    const auto index = static_cast<size_t>(part);
    int32_t& level = activatedWeaponParts[index];
    if (level < 0 || level > kMaxPartLevel) {
      const int32_t start = index < from.activatedWeaponParts.size() ? from.activatedWeaponParts[index] : 0;
      rs::log::Error("{}: 'activatedWeaponParts[{}]' ({}) level {} is outside 0 to {}; using {}", source,
                     static_cast<int>(part), EnumName(part), level, kMaxPartLevel, start);
      level = start;
      repaired = true;
    }
    // Afterwards GetPurchaseProgressRef finds a record for each upgradeable part. Surplus or
    // duplicate records are left in place.
    if (!GetPurchaseProgressRef(part)) {
      auto start = std::find_if(from.purchaseProgresses.begin(), from.purchaseProgresses.end(),
                                [part](const PurchaseProgress& p) { return p.weaponPartType == part; });
      const PurchaseProgress record = start != from.purchaseProgresses.end() ? *start : PurchaseProgress{part, 0};
      rs::log::Error("{}: 'purchaseProgresses' has no record for {}; adding one with {} paid", source, EnumName(part),
                     record.currentMoney);
      purchaseProgresses.push_back(record);
      repaired = true;
    }
  }
  // Amounts that no play can reach and that later arithmetic would carry on from.
  auto atLeastZero = [&](int32_t& value, std::string_view name) {
    if (value >= 0) return;
    rs::log::Error("{}: '{}' {} is negative; using 0", source, name, value);
    value = 0;
    repaired = true;
  };
  atLeastZero(currency, "currency");
  atLeastZero(purchaseEvolveProgress, "purchaseEvolveProgress");
  atLeastZero(tempEvolvePrice, "tempEvolvePrice");
  for (PurchaseProgress& progress : purchaseProgresses)
    atLeastZero(progress.currentMoney, "purchaseProgresses.currentMoney");
  atLeastZero(currentLevel, "currentLevel");
  if (currentLevel > kMaxLevel) {
    rs::log::Error("{}: 'currentLevel' {} is beyond the last level {}; using {}", source, currentLevel, kMaxLevel,
                   kMaxLevel);
    currentLevel = kMaxLevel;
    repaired = true;
  }
  return repaired;
}

namespace {

// Sums are made in 64 bits and clamped, because overflow of a signed 32-bit value is undefined:
// 2147483647 plus 1 stays 2147483647.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The balance is not tested first: spending 80 from 50 leaves -30, which the next repair would
// turn into 0.
int32_t GameData::SpendCurrency(int32_t amount) { return currency = Saturated(int64_t{currency} - amount); }

int32_t GameData::AddCurrency(int32_t amount) { return currency = Saturated(int64_t{currency} + amount); }

void GameData::AdvanceLevel() {
  if (currentLevel < kMaxLevel) currentLevel += 1;
}

bool GameData::IndexesAPart(WeaponPartType weaponPartType) const {
  // A negative part type becomes a huge unsigned number, so the single comparison refuses both
  // ends of the range.
  const auto index = static_cast<size_t>(weaponPartType);
  RS_CHECK_OR_RETURN_VALUE(index < activatedWeaponParts.size(), false, "GameData: no part level for part type {}",
                           static_cast<int32_t>(weaponPartType));
  return true;
}

int32_t GameData::GetCurrentWeaponLevel(WeaponPartType weaponPartType) const {
  return IndexesAPart(weaponPartType) ? activatedWeaponParts[static_cast<size_t>(weaponPartType)] : 0;
}

void GameData::SetCurrentWeaponLevel(WeaponPartType weaponPartType, int32_t level) {
  // The level is stored as given; only RepairInvariants holds it to 0 to kMaxPartLevel.
  if (IndexesAPart(weaponPartType)) activatedWeaponParts[static_cast<size_t>(weaponPartType)] = level;
}

void GameData::ResetCurrentWeaponLevel() {
  // Element 0 belongs to NONE, which is no part, so it gets -1 while real parts start at level 0.
  for (size_t i = 0; i < activatedWeaponParts.size(); ++i) activatedWeaponParts[i] = i == 0 ? -1 : 0;
}

// The pointer leads into purchaseProgresses, so adding a record or loading can invalidate it. The
// first match wins, and null means there is no record.
PurchaseProgress* GameData::GetPurchaseProgressRef(WeaponPartType weaponPartType) {
  auto it = std::find_if(purchaseProgresses.begin(), purchaseProgresses.end(),
                         [weaponPartType](const PurchaseProgress& p) { return p.weaponPartType == weaponPartType; });
  return it == purchaseProgresses.end() ? nullptr : &*it;
}

// Wraps round: the last index, kWeaponCount - 1, is followed by 0.
void GameData::IncrementWeaponIndex() { currentWeapon = (currentWeapon + 1) % kWeaponCount; }

}  // namespace game
