#include "game/level/level_placement.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <spdlog/fmt/fmt.h>

#include "game/shared/ease_names.h"

namespace game::level_json {
namespace {

using ValueReader = void (*)(ObjectReader& reader, std::string_view key, PlacementValues& values, int stageCount);

std::optional<StageEventRef> ReadStageEvent(ObjectReader& owner, std::string_view key, int stageCount) {
  const Json* value = owner.Find(key);
  if (!value) return std::nullopt;
  ObjectReader reader(owner.Issues(), *value, owner.PathOf(key));
  if (!reader.IsObject()) return std::nullopt;
  std::optional<int> stage = reader.Int("stage", Need::Required);
  std::optional<std::string> event = reader.String("event", Need::Required);
  if (!stage || !event) return std::nullopt;
  if (*stage < 0 || *stage >= stageCount) {
    owner.Issues().Error(reader.PathOf("stage"),
                         fmt::format("no stage {} in a level of {} stages", *stage, stageCount));
    return std::nullopt;
  }
  static constexpr std::pair<std::string_view, StageEventKind> kEvents[] = {
      {"OnStageActive", StageEventKind::OnStageActive},
      {"OnStartingMovementSequenceComplete", StageEventKind::OnStartingMovementSequenceComplete},
      {"OnStageDisable", StageEventKind::OnStageDisable},
  };
  for (const auto& [name, kind] : kEvents) {
    if (*event == name) return StageEventRef{*stage, kind};
  }
  owner.Issues().Error(reader.PathOf("event"),
                       fmt::format("unknown stage event \"{}\" (OnStageActive, "
                                   "OnStartingMovementSequenceComplete or OnStageDisable)",
                                   *event));
  return std::nullopt;
}

std::optional<rs::tween::Ease> ReadEase(ObjectReader& owner, std::string_view key) {
  std::optional<std::string> name = owner.String(key);
  if (!name) return std::nullopt;
  std::optional<rs::tween::Ease> ease = EnumFromName<rs::tween::Ease>(*name);
  if (!ease) {
    owner.Issues().Error(owner.PathOf(key),
                         fmt::format("unknown ease \"{}\" (Linear, InOutSine, OutBounce, ...)", *name));
  }
  return ease;
}

// A killer collider's box: every extent above zero.
std::optional<glm::vec3> ReadBoxSize(ObjectReader& owner, std::string_view key) {
  std::optional<glm::vec3> size = owner.Vec3(key);
  if (size && !(size->x > 0.0f && size->y > 0.0f && size->z > 0.0f)) {
    owner.Issues().Error(owner.PathOf(key), "every extent must be above 0");
    return std::nullopt;
  }
  return size;
}

struct ValueKey {
  std::string_view name;
  ValueReader read;
};

// Every per-instance value a placement can carry, with how it is read.
const ValueKey kValueKeys[] = {
    {"maxHealth", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.maxHealth = r.Float(k); }},
    {"moveSpeed", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.moveSpeed = r.NonNegativeFloat(k); }},
    {"pinResistance", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.pinResistance = r.NonNegativeFloat(k); }},
    {"dropMoneyCount", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.dropMoneyCount = r.NonNegativeInt(k); }},
    {"canFall", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.canFall = r.Bool(k); }},
    {"canWalkDuringHit", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.canWalkDuringHit = r.Bool(k); }},
    {"kinematicDying", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.kinematicDying = r.Bool(k); }},
    {"priorityMovementPoint", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.priorityMovementPoint = r.Vec3(k); }},
    {"moneyCountPerDamage", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.moneyCountPerDamage = r.NonNegativeInt(k); }},
    {"onDieMoneyCount", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.onDieMoneyCount = r.NonNegativeInt(k); }},
    {"damageOnExplosion", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.damageOnExplosion = r.NonNegativeFloat(k); }},
    {"damageRadius", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.damageRadius = r.PositiveFloat(k); }},
    {"damageFallOffScale", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.damageFallOffScale = r.NonNegativeFloat(k); }},
    {"size", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.size = ReadBoxSize(r, k); }},
    {"animDuration", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.animDuration = r.PositiveFloat(k); }},
    {"ease", [](ObjectReader& r, std::string_view k, PlacementValues& v, int) { v.ease = ReadEase(r, k); }},
    {"openOn", [](ObjectReader& r, std::string_view k, PlacementValues& v, int n) { v.openOn = ReadStageEvent(r, k, n); }},
    {"closeOn", [](ObjectReader& r, std::string_view k, PlacementValues& v, int n) { v.closeOn = ReadStageEvent(r, k, n); }},
};

constexpr std::string_view kEnemyValues[] = {"maxHealth", "moveSpeed", "pinResistance", "dropMoneyCount",
                                             "canFall", "canWalkDuringHit", "kinematicDying",
                                             "priorityMovementPoint"};
constexpr std::string_view kMoneyBoxValues[] = {"maxHealth", "moneyCountPerDamage", "onDieMoneyCount"};
constexpr std::string_view kBarrelValues[] = {"maxHealth", "damageOnExplosion", "damageRadius", "damageFallOffScale"};
constexpr std::string_view kDestructibleValues[] = {"maxHealth"};
constexpr std::string_view kKillerValues[] = {"size"};
constexpr std::string_view kDoorValues[] = {"animDuration", "ease", "openOn", "closeOn"};

struct TemplateInfo {
  std::string_view name;
  PlacementList list;
  std::span<const std::string_view> values;
};

const TemplateInfo kTemplates[] = {
    {"Enemy", PlacementList::Enemies, kEnemyValues},
    {"EnemyHelmet", PlacementList::Enemies, kEnemyValues},
    {"EnemyHeavy", PlacementList::Enemies, kEnemyValues},
    {"Chest", PlacementList::Enemies, kMoneyBoxValues},
    {"Safe", PlacementList::Enemies, kMoneyBoxValues},
    {"ExplosiveBarrel", PlacementList::Props, kBarrelValues},
    {"DestructibleBox", PlacementList::Props, kDestructibleValues},
    {"LogPile", PlacementList::Props, kDestructibleValues},
    {"KillerCollider", PlacementList::Props, kKillerValues},
    {"Door", PlacementList::Props, kDoorValues},
};

const TemplateInfo* FindTemplate(std::string_view name) {
  for (const TemplateInfo& info : kTemplates) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

bool Reads(const TemplateInfo& info, std::string_view key) {
  return std::find(info.values.begin(), info.values.end(), key) != info.values.end();
}

PlacementDescription ReadPlacement(LevelIssues& issues, const Json& value, const std::string& path,
                                   PlacementList list, int stageCount) {
  PlacementDescription placement;
  ObjectReader reader(issues, value, path);
  if (!reader.IsObject()) return placement;
  placement.templateName = reader.String("template", Need::Required).value_or("");
  placement.position = reader.Vec3("position", Need::Required).value_or(placement.position);
  placement.yaw = reader.Float("yaw").value_or(0.0f);

  // Unknown names are the spawner's to report; a known one in the wrong list cannot work (a
  // barrel in an enemy group would keep the stage from ever being won).
  const TemplateInfo* info = FindTemplate(placement.templateName);
  if (info && info->list != list) {
    issues.Error(reader.PathOf("template"),
                 list == PlacementList::Enemies
                     ? fmt::format("\"{}\" is a level prop; place it under props", placement.templateName)
                     : fmt::format("\"{}\" belongs in a stage's enemies", placement.templateName));
  }
  for (const ValueKey& key : kValueKeys) {
    if (!reader.Has(key.name)) continue;
    if (info && !Reads(*info, key.name)) {
      reader.Skip(key.name);
      issues.Warning(reader.PathOf(key.name), fmt::format("not read by \"{}\", ignored", info->name));
      continue;
    }
    key.read(reader, key.name, placement.values, stageCount);
  }

  std::optional<float> health = placement.values.maxHealth;
  if (health && info && info->list == PlacementList::Enemies && (*health < 1.0f || std::floor(*health) != *health)) {
    issues.Error(reader.PathOf("maxHealth"), fmt::format("must be a whole number of at least 1, found {}", *health));
  }
  return placement;
}

}  // namespace

std::vector<PlacementDescription> ReadPlacements(ObjectReader& owner, std::string_view key, PlacementList list,
                                                 int stageCount) {
  std::vector<PlacementDescription> placements;
  const Json::array_t* items = owner.Array(key);
  if (!items) return placements;
  std::string path = owner.PathOf(key);
  for (size_t i = 0; i < items->size(); ++i) {
    placements.push_back(ReadPlacement(owner.Issues(), (*items)[i], IndexPath(path, i), list, stageCount));
  }
  return placements;
}

}  // namespace game::level_json
