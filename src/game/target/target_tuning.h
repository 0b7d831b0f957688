#pragma once
// The tuning numbers of the target templates (enemy kinds, chest, safe), read from
// content/templates/targets.json. Anything missing or faulty keeps its built-in value, and the
// fault is logged with the file and the JSON path.
#include <filesystem>

#include <glm/vec3.hpp>

namespace game {

struct EnemyKindTuning {
  int maxHealth = 3;
  float moveSpeed = 1.5f;
  float pinResistance = 1.0f;
  int dropMoneyCount = 3;
  bool canFall = true;
  bool canWalkDuringHit = false;
  bool kinematicDying = false;
  bool helmet = false;
  float headMultiplier = 2.5f;
  float limbMultiplier = 1.0f;
  float size = 1.0f;   // height factor over a 1.8-unit humanoid
  float mass = 160.0f;  // of the whole ragdoll: heavy enough that a shot knocks it about, not away
  glm::vec3 bodyColor{0.75f, 0.22f, 0.2f};
  glm::vec3 skinColor{0.93f, 0.74f, 0.6f};
  glm::vec3 gearColor{0.15f, 0.15f, 0.17f};  // boots, belt, weapon, helmet
};

struct MoneyBoxTuning {
  int maxHealth = 5;
  int moneyCountPerDamage = 1;
  int onDieMoneyCount = 8;
};

struct TargetTuning {
  EnemyKindTuning enemy;
  EnemyKindTuning enemyHelmet;
  EnemyKindTuning enemyHeavy;
  MoneyBoxTuning chest;
  MoneyBoxTuning safe;
};

// The built-in values; each kind differs in its defaults.
TargetTuning DefaultTargetTuning();
TargetTuning ReadTargetTuning(const std::filesystem::path& file);

}  // namespace game
