/*
 * Reads the enemy kinds and money boxes from one JSON file into a TargetTuning. ReadTargets picks
 * the object for each kind, and kinds of the same sort share a reader, so they differ only in
 * their numbers. ReadTargetTuning lays the given file over the shipped record.
 */
#include "game/target/target_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"
#include "game/shared/shipped_content.h"
#include "game/target/enemy_settings.h"

namespace game {

namespace {

void ReadEnemy(ContentObject o, EnemyKindTuning& t) {
  o.Read("maxHealth", t.maxHealth);
  ForEachEnemySetting([&](const auto& s) {
    using Format = typename std::decay_t<decltype(s)>::Format;
    // Format picks how the JSON value is written, while the member keeps its own type:
    // dropMoneyCount is read as a MoneyCount into an int. The row's limit travels with it, so
    // moveSpeed accepts 0 but no negative number.
    o.Read<Format>(s.key, t.*s.tuning, Need::Optional, s.limit);
  });
  o.Read("helmet", t.helmet);
  o.Read("headMultiplier", t.headMultiplier);
  o.Read("limbMultiplier", t.limbMultiplier);
  o.Read("size", t.size, Above(0));
  o.Read("mass", t.mass, Above(0));
  o.Read<Rgb>("bodyColor", t.bodyColor);
  o.Read<Rgb>("skinColor", t.skinColor);
  o.Read<Rgb>("gearColor", t.gearColor);
}

void ReadBox(ContentObject o, MoneyBoxTuning& t) {
  o.Read("maxHealth", t.maxHealth);
  o.Read<MoneyCount>("moneyCountPerDamage", t.moneyCountPerDamage);
  o.Read<MoneyCount>("onDieMoneyCount", t.onDieMoneyCount);
}

void ReadTargets(ContentFile& content, TargetTuning& t) {
  ContentObject& root = content.Root();
  ReadEnemy(root.Object("Enemy"), t.enemy);
  ReadEnemy(root.Object("EnemyHelmet"), t.enemyHelmet);
  ReadEnemy(root.Object("EnemyHeavy"), t.enemyHeavy);
  ReadBox(root.Object("Chest"), t.chest);
  ReadBox(root.Object("Safe"), t.safe);
}

}  // namespace

const TargetTuning& ShippedTargetTuning() { return ShippedRecord<TargetTuning, ReadTargets>(kTargetTuningFile); }

TargetTuning ReadTargetTuning(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedTargetTuning(), file, ReadTargets);
}

}  // namespace game
