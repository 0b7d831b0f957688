#include "game/target/target_tuning.h"

#include <optional>

#include "game/shared/content_reader.h"

namespace game {

namespace {

void ReadEnemy(ContentObject o, EnemyKindTuning& t) {
  o.Read("maxHealth", t.maxHealth);
  o.Read("moveSpeed", t.moveSpeed);
  o.Read("pinResistance", t.pinResistance);
  o.Read<MoneyCount>("dropMoneyCount", t.dropMoneyCount);
  o.Read("canFall", t.canFall);
  o.Read("canWalkDuringHit", t.canWalkDuringHit);
  o.Read("kinematicDying", t.kinematicDying);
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
  ContentFile content(file);
  ContentObject& root = content.Root();
  ReadEnemy(root.Object("Enemy"), t.enemy);
  ReadEnemy(root.Object("EnemyHelmet"), t.enemyHelmet);
  ReadEnemy(root.Object("EnemyHeavy"), t.enemyHeavy);
  ReadBox(root.Object("Chest"), t.chest);
  ReadBox(root.Object("Safe"), t.safe);
  return t;
}

}  // namespace game
