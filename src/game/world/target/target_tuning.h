#pragma once
// The tuning numbers of the target templates (enemy kinds, chest, safe), read from
// content/templates/targets.json. Anything missing or faulty in the installed file keeps the
// shipped file's value (built into the game), and the fault is logged with the file and the JSON
// path.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/shapes.h"

namespace game {

// Which of its kind's colours a piece of gear takes.
enum class GearColor { Gear, Accent, Skin, Body };

// One piece of an enemy kind's gear (cap, vest, shoulder pad): a unit shape scaled to `size` and
// riding on one muscle of the ragdoll. Lengths are for a kind of size 1; the kind's size scales
// them. Drawn only: shots pass through it to the body.
struct GearPiece {
  std::string bone{};  // the muscle: "Head", "Spine", "Hips", "UpperArm.L", ...
  rs::shapes::Primitive shape = rs::shapes::Primitive::Box;
  glm::vec3 size{0.1f};
  glm::vec3 position{0.0f};  // in the muscle's frame: y from its joint to its far end, -z the front
  glm::vec3 rotation{0.0f};  // Euler angles in degrees
  GearColor color = GearColor::Gear;
  float chance = 1.0f;  // the share of the kind that wears it, drawn per enemy (seeded)
  std::string set{};    // pieces of one set are worn together, by the first one's chance
};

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
  glm::vec3 gearColor{0.0f};    // boots, belt, weapon, helmet
  glm::vec3 accentColor{0.0f};  // gear that stands out: a cap, a vest, a chest plate
  // Each enemy's own shade of its kind, drawn from the kind's seeded generator: the body's
  // brightness varies by up to +-tintSpread and each channel by up to +-hueSpread; the skin's
  // brightness by up to +-skinSpread.
  float tintSpread = 0.0f;
  float hueSpread = 0.0f;
  float skinSpread = 0.0f;
  std::vector<GearPiece> gear{};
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
