/*
 * Reads lists of enemies, money boxes or props into PlacementDescriptions and checks each item
 * against its template. ReadPlacement goes through kValueKeys, which pairs a JSON key with the
 * function that reads it, while kTemplates says which list a template belongs to and which of
 * those keys it takes. The enemy settings' keys in both tables come from ForEachEnemySetting, so a
 * setting added there is accepted here without another entry. Definition order matters:
 * kEnemyValues has to be built before kTemplates, which holds a span over it.
 */
#include "game/level/level_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "game/shared/ease_names.h"
#include "game/shared/enum_names.h"
#include "game/target/enemy_settings.h"

namespace game {

// Stage events by the names level files give them.
template <>
struct EnumNames<StageEventKind> {
  static constexpr std::string_view type = "stage event";
  static constexpr std::array<std::string_view, 3> names = {"OnStageActive", "OnStartingMovementSequenceComplete",
                                                            "OnStageDisable"};
};

namespace {

using ValueReader = void (*)(ContentObject& reader, std::string_view key, PlacementValues& values, int stageCount);

std::optional<StageEventRef> ReadStageEvent(ContentObject& owner, std::string_view key, int stageCount) {
  ContentObject reader = owner.Object(key);
  if (!reader.IsObject()) return std::nullopt;
  std::optional<int> stage = reader.Get<int>("stage", Need::Required);
  // Both values are read before either is tested, so one pass reports problems in both.
  std::optional<StageEventKind> event = reader.Get<StageEventKind>("event", Need::Required);
  if (!stage || !event) return std::nullopt;
  // Stage indices count from 0: in a level of 3 stages 0 to 2 pass, while 3 is an error and the
  // event is dropped.
  if (*stage < 0 || *stage >= stageCount) {
    owner.Reader().Error(reader.PathOf("stage"), fmt::format("no stage {} in a level of {} stages", *stage, stageCount));
    return std::nullopt;
  }
  return StageEventRef{*stage, *event};
}

// One row of the value table. A plain function pointer gives the readers one signature, so those
// with no use for the stage count take it and ignore it.
struct ValueKey {
  std::string_view name;
  ValueReader read;
};

// Reads the optional placement value `Field`, at or above `Floor` when one is given.
template <auto Field, Minimum... Floor>
void ReadValue(ContentObject& reader, std::string_view key, PlacementValues& values, int) {
  using Value = typename std::remove_reference_t<decltype(values.*Field)>::value_type;
  // Value is the type inside the optional field, so the member pointer alone settles what is
  // parsed. Without a Floor the pack is empty and Limit is built with no arguments.
  values.*Field = reader.Get<Value>(key, Need::Optional, Limit(Floor...));
}

// Reads the optional placement value `Field` written as Format.
template <auto Field, typename Format>
void ReadFormatted(ContentObject& reader, std::string_view key, PlacementValues& values, int) {
  values.*Field = reader.Get<Format>(key);
}

void ReadOpenOn(ContentObject& reader, std::string_view key, PlacementValues& values, int stageCount) {
  values.openOn = ReadStageEvent(reader, key, stageCount);
}

void ReadCloseOn(ContentObject& reader, std::string_view key, PlacementValues& values, int stageCount) {
  values.closeOn = ReadStageEvent(reader, key, stageCount);
}

// An enemy setting from the enemy's settings table, by its key.
void ReadEnemySetting(ContentObject& reader, std::string_view key, PlacementValues& values, int) {
  // The table's rows can differ in type, so a lookup could not return the matching one. Instead
  // every row is visited and only the one with this key is read; a key outside the table changes
  // nothing.
  ForEachEnemySetting([&](const auto& setting) {
    using Format = typename std::decay_t<decltype(setting)>::Format;
    if (setting.key == key) values.*setting.placement = reader.Get<Format>(key, Need::Optional, setting.limit);
  });
}

// The enemy settings' keys, in the table's order.
std::vector<std::string_view> EnemySettingKeys() {
  // The views do not own their text, so the table's keys must live as long as the lists built from
  // them.
  std::vector<std::string_view> keys;
  ForEachEnemySetting([&](const auto& setting) { keys.push_back(setting.key); });
  return keys;
}

// `first`, then the enemy settings, then `rest`.
template <typename Item, typename OfKey>
std::vector<Item> AroundEnemySettings(std::initializer_list<Item> first, OfKey ofKey, std::initializer_list<Item> rest) {
  // ofKey turns a setting's key into what the list holds: a row with its reader for kValueKeys,
  // the bare name for kEnemyValues.
  std::vector<Item> items(first);
  for (std::string_view key : EnemySettingKeys()) items.push_back(ofKey(key));
  items.insert(items.end(), rest);
  return items;
}

// Every per-instance value a placement can carry, with how it is read.
const std::vector<ValueKey> kValueKeys = AroundEnemySettings<ValueKey>(
    {{"maxHealth", ReadValue<&PlacementValues::maxHealth>}},
    [](std::string_view key) { return ValueKey{key, ReadEnemySetting}; },
    {
        {"priorityMovementPoint", ReadValue<&PlacementValues::priorityMovementPoint>},
        {"moneyCountPerDamage", ReadFormatted<&PlacementValues::moneyCountPerDamage, MoneyCount>},
        {"onDieMoneyCount", ReadFormatted<&PlacementValues::onDieMoneyCount, MoneyCount>},
        {"damageOnExplosion", ReadValue<&PlacementValues::damageOnExplosion, AtLeast(0)>},
        {"damageRadius", ReadValue<&PlacementValues::damageRadius, Above(0)>},
        {"damageFallOffScale", ReadValue<&PlacementValues::damageFallOffScale, AtLeast(0)>},
        {"size", ReadValue<&PlacementValues::size, Above(0)>},
        {"animDuration", ReadValue<&PlacementValues::animDuration, Above(0)>},
        {"ease", ReadValue<&PlacementValues::ease>},
        {"openOn", ReadOpenOn},
        {"closeOn", ReadCloseOn},
    });

// Filled at start-up from the settings table. The enemy rows of kTemplates look straight into its
// storage, so it must not change afterwards.
const std::vector<std::string_view> kEnemyValues = AroundEnemySettings<std::string_view>(
    {"maxHealth"}, [](std::string_view key) { return key; }, {"priorityMovementPoint"});
// These names only permit a key. Reading goes through kValueKeys, so a name without a row there
// would never be read.
constexpr std::string_view kMoneyBoxValues[] = {"maxHealth", "moneyCountPerDamage", "onDieMoneyCount"};
constexpr std::string_view kBarrelValues[] = {"maxHealth", "damageOnExplosion", "damageRadius", "damageFallOffScale"};
constexpr std::string_view kDestructibleValues[] = {"maxHealth"};
constexpr std::string_view kKillerValues[] = {"size"};
constexpr std::string_view kDoorValues[] = {"animDuration", "ease", "openOn", "closeOn"};

// `list` is the one list the template may stand in, and `values` is a view of one of the lists
// above, not a copy.
struct TemplateInfo {
  std::string_view name;
  PlacementList list;
  std::span<const std::string_view> values;
};

const TemplateInfo kTemplates[] = {
    {"Enemy", PlacementList::Enemies, kEnemyValues},
    {"EnemyHelmet", PlacementList::Enemies, kEnemyValues},
    {"EnemyHeavy", PlacementList::Enemies, kEnemyValues},
    {"Chest", PlacementList::MoneyBoxes, kMoneyBoxValues},
    {"Safe", PlacementList::MoneyBoxes, kMoneyBoxValues},
    {"ExplosiveBarrel", PlacementList::Props, kBarrelValues},
    {"DestructibleBox", PlacementList::Props, kDestructibleValues},
    {"LogPile", PlacementList::Props, kDestructibleValues},
    {"KillerCollider", PlacementList::Props, kKillerValues},
    {"Door", PlacementList::Props, kDoorValues},
};

// The match is exact, including case. The pointer leads into the static table and stays valid;
// null means the name is not in it.
const TemplateInfo* FindTemplate(std::string_view name) {
  for (const TemplateInfo& info : kTemplates) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

// Why a known template cannot stand in `list`, and where it goes instead.
std::string WrongList(const TemplateInfo& info, PlacementList list) {
  // Expects a template whose own list differs from `list`. The wording follows the template's
  // list, and `list` matters only for a money box among enemies: a Chest under props just gets
  // "belongs in a stage's moneyBoxes".
  switch (info.list) {
    case PlacementList::Enemies: return fmt::format("\"{}\" belongs in a stage's enemies", info.name);
    case PlacementList::MoneyBoxes:
      // In a group a box would hold the fight until broken, with nothing telling the player.
      if (list == PlacementList::Enemies)
        return fmt::format("\"{}\" would hold the stage until it is broken; place it under the stage's moneyBoxes",
                           info.name);
      return fmt::format("\"{}\" belongs in a stage's moneyBoxes", info.name);
    case PlacementList::Props: break;
  }
  return fmt::format("\"{}\" is a level prop; place it under props", info.name);
}

bool Reads(const TemplateInfo& info, std::string_view key) {
  return std::find(info.values.begin(), info.values.end(), key) != info.values.end();
}

PlacementDescription ReadPlacement(ContentObject& reader, PlacementList list, int stageCount) {
  PlacementDescription placement;
  ContentReader& content = reader.Reader();
  reader.Read("template", placement.templateName, Need::Required);
  reader.Read<Coordinates>("position", placement.position, Need::Required);
  reader.Read("yaw", placement.yaw);

  // Unknown names are the spawner's to report; a known one in the wrong list cannot work (a
  // barrel in an enemy group would keep the stage from ever being won).
  const TemplateInfo* info = FindTemplate(placement.templateName);
  // Reading goes on after this error, so the item's other values are still checked.
  if (info && info->list != list) content.Error(reader.PathOf("template"), WrongList(*info, list));
  for (const ValueKey& key : kValueKeys) {
    if (!reader.Has(key.name)) continue;
    // A value the template does not take is dropped with a warning, so a Door with maxHealth keeps
    // an empty health. For an unknown template info is null, and every value in the table is read.
    if (info && !Reads(*info, key.name)) {
      reader.Skip(key.name);
      content.Warning(reader.PathOf(key.name), fmt::format("not read by \"{}\", ignored", info->name));
      continue;
    }
    key.read(reader, key.name, placement.values, stageCount);
  }

  std::optional<float> health = placement.values.maxHealth;
  const bool isEntity = info && info->list != PlacementList::Props;
  // Health is held as a float, but enemies and money boxes need whole numbers: 3 passes, 2.5 and 0
  // do not. Props and unknown templates are exempt, so an ExplosiveBarrel may have 2.5.
  if (health && isEntity && (*health < 1.0f || std::floor(*health) != *health)) {
    content.Error(reader.PathOf("maxHealth"), fmt::format("must be a whole number of at least 1, found {}", *health));
  }
  return placement;
}

}  // namespace

std::vector<PlacementDescription> ReadPlacements(ContentObject& owner, std::string_view key, PlacementList list,
                                                 int stageCount) {
  std::vector<PlacementDescription> placements;
  // An absent key gives an empty list. A faulty item is still added, since its errors are recorded
  // apart from the list.
  owner.ForEachObject(key, Need::Optional, [&](ContentObject& reader, size_t) {
    placements.push_back(ReadPlacement(reader, list, stageCount));
  });
  return placements;
}

}  // namespace game
