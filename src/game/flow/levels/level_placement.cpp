#include "game/flow/levels/level_placement.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "game/content/reading/ease_names.h"
#include "game/content/reading/enum_names.h"
#include "game/world/props/prop_tuning_tables.h"
#include "game/world/target/target_tuning_tables.h"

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
  std::optional<StageEventKind> event = reader.Get<StageEventKind>("event", Need::Required);
  if (!stage || !event) return std::nullopt;
  if (*stage < 0 || *stage >= stageCount) {
    owner.Reader().Error(reader.PathOf("stage"),
                         fmt::format("no stage {} in a level of {} stages", *stage, stageCount));
    return std::nullopt;
  }
  return StageEventRef{*stage, *event};
}

struct ValueKey {
  std::string_view name;
  ValueReader read;
};

// Reads the optional placement value `Field`.
template <auto Field>
void ReadValue(ContentObject& reader, std::string_view key, PlacementValues& values, int) {
  using Value = typename std::remove_reference_t<decltype(values.*Field)>::value_type;
  values.*Field = reader.Get<Value>(key);
}

void ReadOpenOn(ContentObject& reader, std::string_view key, PlacementValues& values, int stageCount) {
  values.openOn = ReadStageEvent(reader, key, stageCount);
}

void ReadCloseOn(ContentObject& reader, std::string_view key, PlacementValues& values, int stageCount) {
  values.closeOn = ReadStageEvent(reader, key, stageCount);
}

// Reads a value through its row of a template's tuning table.
template <const auto& Table>
void ReadPlacedRow(ContentObject& reader, std::string_view key, PlacementValues& values, int) {
  ReadPlacementValue(reader, Table, key, values);
}

// The values a template's placement may set: those of its tuning table, then `own`.
template <const auto& Table>
std::vector<ValueKey> ValuesOf(std::initializer_list<ValueKey> own = {}) {
  std::vector<ValueKey> values;
  for (std::string_view key : PlacedKeys(Table)) values.push_back({key, ReadPlacedRow<Table>});
  values.insert(values.end(), own);
  return values;
}

struct TemplateInfo {
  std::string_view name;
  PlacementList list;
  std::vector<ValueKey> values;
};

const std::vector<ValueKey> kEnemyValues =
    ValuesOf<kEnemyTuningTable>({{"priorityMovementPoint", ReadValue<&PlacementValues::priorityMovementPoint>}});
const std::vector<ValueKey> kMoneyBoxValues = ValuesOf<kMoneyBoxTuningTable>();

const TemplateInfo kTemplates[] = {
    {"Enemy", PlacementList::Enemies, kEnemyValues},
    {"EnemyHelmet", PlacementList::Enemies, kEnemyValues},
    {"EnemyHeavy", PlacementList::Enemies, kEnemyValues},
    {"Chest", PlacementList::MoneyBoxes, kMoneyBoxValues},
    {"Safe", PlacementList::MoneyBoxes, kMoneyBoxValues},
    {"ExplosiveBarrel", PlacementList::Props, ValuesOf<kBarrelTuningTable>()},
    {"DestructibleBox", PlacementList::Props, ValuesOf<kBoxTuningTable>()},
    {"LogPile", PlacementList::Props, ValuesOf<kLogPileTuningTable>()},
    {"KillerCollider", PlacementList::Props, ValuesOf<kKillerTuningTable>()},
    {"Door", PlacementList::Props, ValuesOf<kDoorTuningTable>({{"openOn", ReadOpenOn}, {"closeOn", ReadCloseOn}})},
};

// Every value any template reads, in the order the templates first list them, each with how the
// last template that reads it reads it: a template the spawner does not know has its values read
// so, which leaves its maxHealth any number, as a prop's is.
std::vector<ValueKey> AllValues() {
  std::vector<ValueKey> all;
  for (const TemplateInfo& info : kTemplates) {
    for (const ValueKey& value : info.values) {
      auto same = [&](const ValueKey& known) { return known.name == value.name; };
      auto known = std::find_if(all.begin(), all.end(), same);
      if (known == all.end())
        all.push_back(value);
      else
        *known = value;
    }
  }
  return all;
}

const std::vector<ValueKey> kValueKeys = AllValues();

const TemplateInfo* FindTemplate(std::string_view name) {
  for (const TemplateInfo& info : kTemplates) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

// Why a known template cannot stand in `list`, and where it goes instead.
std::string WrongList(const TemplateInfo& info, PlacementList list) {
  switch (info.list) {
    case PlacementList::Enemies:
      return fmt::format("\"{}\" belongs in a stage's enemies", info.name);
    case PlacementList::MoneyBoxes:
      // In a group a box would hold the fight until broken, with nothing telling the player.
      if (list == PlacementList::Enemies)
        return fmt::format("\"{}\" would hold the stage until it is broken; place it under the stage's moneyBoxes",
                           info.name);
      return fmt::format("\"{}\" belongs in a stage's moneyBoxes", info.name);
    case PlacementList::Props:
      break;
  }
  return fmt::format("\"{}\" is a level prop; place it under props", info.name);
}

// How `info` reads the value `key`; null when it does not.
const ValueKey* HowReads(const TemplateInfo& info, std::string_view key) {
  for (const ValueKey& value : info.values)
    if (value.name == key) return &value;
  return nullptr;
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
  if (info && info->list != list) content.Error(reader.PathOf("template"), WrongList(*info, list));
  for (const ValueKey& key : kValueKeys) {
    if (!reader.Has(key.name)) continue;
    const ValueKey* own = info ? HowReads(*info, key.name) : &key;
    if (!own) {
      reader.Skip(key.name);
      content.Warning(reader.PathOf(key.name), fmt::format("not read by \"{}\", ignored", info->name));
      continue;
    }
    own->read(reader, key.name, placement.values, stageCount);
  }
  return placement;
}

}  // namespace

std::vector<PlacementDescription> ReadPlacements(ContentObject& owner, std::string_view key, PlacementList list,
                                                 int stageCount) {
  std::vector<PlacementDescription> placements;
  owner.ForEachObject(key, Need::Optional, [&](ContentObject& reader, size_t) {
    placements.push_back(ReadPlacement(reader, list, stageCount));
  });
  return placements;
}

}  // namespace game
