#include "game/target/target_tuning.h"

#include <optional>
#include <string_view>
#include <vector>

#include "game/shared/content_reader.h"

namespace game {

namespace {

using Json = ContentReader::Json;

void ReadBool(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, bool& out) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_boolean()) out = it->get<bool>();
  else reader.Error(ContentReader::Member(path, name), "expected true or false");
}

void ReadColor(ContentReader& reader, const Json& object, std::string_view path, std::string_view name, glm::vec3& out) {
  std::vector<float> rgb;
  if (object.find(name) == object.end() || !reader.OptionalField(object, path, name, rgb)) return;
  if (rgb.size() == 3) out = {rgb[0], rgb[1], rgb[2]};
  else reader.Error(ContentReader::Member(path, name), "expected [r, g, b]");
}

void ReadEnemy(ContentReader& reader, const Json& root, std::string_view name, EnemyKindTuning& t) {
  auto it = root.find(name);
  if (it == root.end()) return;
  const std::string path(name);
  if (!reader.IsObject(*it, path)) return;
  const Json& o = *it;
  reader.WarnUnknownKeys(o, path, {"maxHealth", "moveSpeed", "pinResistance", "dropMoneyCount", "canFall",
                                   "canWalkDuringHit", "kinematicDying", "helmet", "headMultiplier",
                                   "limbMultiplier", "size", "mass", "bodyColor", "skinColor", "gearColor"});
  reader.OptionalField(o, path, "maxHealth", t.maxHealth);
  reader.OptionalField(o, path, "moveSpeed", t.moveSpeed);
  reader.OptionalField(o, path, "pinResistance", t.pinResistance);
  reader.OptionalField(o, path, "dropMoneyCount", t.dropMoneyCount);
  ReadBool(reader, o, path, "canFall", t.canFall);
  ReadBool(reader, o, path, "canWalkDuringHit", t.canWalkDuringHit);
  ReadBool(reader, o, path, "kinematicDying", t.kinematicDying);
  ReadBool(reader, o, path, "helmet", t.helmet);
  reader.OptionalField(o, path, "headMultiplier", t.headMultiplier);
  reader.OptionalField(o, path, "limbMultiplier", t.limbMultiplier);
  reader.OptionalField(o, path, "size", t.size);
  reader.OptionalField(o, path, "mass", t.mass);
  ReadColor(reader, o, path, "bodyColor", t.bodyColor);
  ReadColor(reader, o, path, "skinColor", t.skinColor);
  ReadColor(reader, o, path, "gearColor", t.gearColor);
  if (t.size <= 0.0f) {
    reader.Error(ContentReader::Member(path, "size"), "must be above 0");
    t.size = 1.0f;
  }
  if (t.mass <= 0.0f) {
    reader.Error(ContentReader::Member(path, "mass"), "must be above 0");
    t.mass = 160.0f;
  }
}

void ReadBox(ContentReader& reader, const Json& root, std::string_view name, MoneyBoxTuning& t) {
  auto it = root.find(name);
  if (it == root.end()) return;
  const std::string path(name);
  if (!reader.IsObject(*it, path)) return;
  reader.WarnUnknownKeys(*it, path, {"maxHealth", "moneyCountPerDamage", "onDieMoneyCount"});
  reader.OptionalField(*it, path, "maxHealth", t.maxHealth);
  reader.OptionalField(*it, path, "moneyCountPerDamage", t.moneyCountPerDamage);
  reader.OptionalField(*it, path, "onDieMoneyCount", t.onDieMoneyCount);
}

}  // namespace

TargetTuning DefaultTargetTuning() {
  TargetTuning t;
  t.enemyHelmet.helmet = true;
  t.enemyHelmet.bodyColor = {0.36f, 0.45f, 0.26f};
  t.enemyHelmet.gearColor = {0.22f, 0.27f, 0.16f};
  t.enemyHeavy.maxHealth = 8;
  t.enemyHeavy.moveSpeed = 0.9f;
  t.enemyHeavy.pinResistance = 2.0f;
  t.enemyHeavy.dropMoneyCount = 6;
  t.enemyHeavy.size = 1.15f;
  t.enemyHeavy.mass = 250.0f;
  t.enemyHeavy.bodyColor = {0.3f, 0.28f, 0.42f};
  t.safe.maxHealth = 6;
  t.safe.moneyCountPerDamage = 2;
  t.safe.onDieMoneyCount = 12;
  return t;
}

TargetTuning ReadTargetTuning(const std::filesystem::path& file) {
  TargetTuning t = DefaultTargetTuning();
  ContentReader reader(file);
  std::optional<Json> root = reader.ReadObjectFile();
  if (!root) return t;
  reader.WarnUnknownKeys(*root, "", {"Enemy", "EnemyHelmet", "EnemyHeavy", "Chest", "Safe"});
  ReadEnemy(reader, *root, "Enemy", t.enemy);
  ReadEnemy(reader, *root, "EnemyHelmet", t.enemyHelmet);
  ReadEnemy(reader, *root, "EnemyHeavy", t.enemyHeavy);
  ReadBox(reader, *root, "Chest", t.chest);
  ReadBox(reader, *root, "Safe", t.safe);
  return t;
}

}  // namespace game
