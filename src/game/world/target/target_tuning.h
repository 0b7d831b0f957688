#pragma once
// The tuning numbers of the target templates (enemy kinds, chest, safe), read from
// content/templates/targets.json. Anything missing or faulty in the installed file keeps the
// shipped file's value (built into the game), and the fault is logged with the file and the JSON
// path.
#include <filesystem>

#include <glm/vec3.hpp>

namespace game {

struct EnemyKindTuning {
  int maxHealth = 0;
  float moveSpeed = 0.0f;
  float pinResistance = 0.0f;
  int dropMoneyCount = 0;
  bool canFall = false;
  bool canWalkDuringHit = false;
  bool kinematicDying = false;
  bool helmet = false;
  float headMultiplier = 0.0f;
  float limbMultiplier = 0.0f;
  float size = 0.0f;  // height factor over a 1.8-unit humanoid
  float mass = 0.0f;  // of the whole ragdoll: heavy enough that a shot knocks it about, not away
  glm::vec3 bodyColor{0.0f};
  glm::vec3 skinColor{0.0f};
  glm::vec3 gearColor{0.0f};  // boots, belt, weapon, helmet
};

struct MoneyBoxTuning {
  int maxHealth = 0;
  int moneyCountPerDamage = 0;
  int onDieMoneyCount = 0;
};

struct TargetTuning {
  EnemyKindTuning enemy;
  EnemyKindTuning enemyHelmet;
  EnemyKindTuning enemyHeavy;
  MoneyBoxTuning chest;
  MoneyBoxTuning safe;
};

inline constexpr const char* kTargetTuningFile = "templates/targets.json";

// The shipped file's values.
const TargetTuning& ShippedTargetTuning();
// The installed `file` read over the shipped values.
TargetTuning ReadTargetTuning(const std::filesystem::path& file);

}  // namespace game
