#pragma once
// The tuning numbers of the target templates (enemy kinds, chest, safe), read from
// content/templates/targets.json. Anything missing or faulty in the installed file keeps the
// shipped file's value (built into the game), and the fault is logged with the file and the JSON
// path.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/content/tables/tuning_table.h"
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

// An enemy kind's values (a row each: see game/content/tables/tuning_table.h); a level's
// placement may set the Placed ones for its enemy. maxHealth also goes onto the target itself.
#define GAME_ENEMY_KIND_TUNING(ROW)                                                         \
  ROW(int, maxHealth, 0, Placed(HitPoints{}).On(&Enemy::maxHealth))                         \
  ROW(float, moveSpeed, 0.0f, Placed(AtLeast(0).AtMost(1000)))                              \
  ROW(float, pinResistance, 0.0f, Placed(AtLeast(0).AtMost(1000)))                          \
  ROW(int, dropMoneyCount, 0, Placed(MoneyCount{}))                                         \
  ROW(bool, canFall, false, Placed())                                                       \
  ROW(bool, canWalkDuringHit, false, Placed())                                              \
  ROW(bool, kinematicDying, false, Placed())                                                \
  ROW(bool, helmet, false, Tuned())                                                         \
  ROW(float, headMultiplier, 0.0f, Tuned(Between(0, 100)))                                  \
  ROW(float, limbMultiplier, 0.0f, Tuned(Between(0, 100)))                                  \
  /* height factor over a 1.8-unit humanoid */                                              \
  ROW(float, size, 0.0f, Tuned(Above(0).AtMost(100)))                                       \
  /* of the whole ragdoll: heavy enough that a shot knocks it about, not away */            \
  ROW(float, mass, 0.0f, Tuned(Above(0).AtMost(1e6)))                                       \
  ROW(glm::vec3, bodyColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  ROW(glm::vec3, skinColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  /* boots, belt, weapon, helmet */                                                         \
  ROW(glm::vec3, gearColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  /* gear that stands out: a cap, a vest, a chest plate */                                  \
  ROW(glm::vec3, accentColor, glm::vec3(0.0f), Tuned(Rgb{}))                                \
  /* Each enemy's own shade of its kind, drawn from the kind's seeded generator: the body's \
     brightness varies by up to +-tintSpread and each channel by up to +-hueSpread; the     \
     skin's brightness by up to +-skinSpread. */                                            \
  ROW(float, tintSpread, 0.0f, Tuned(AtLeast(0)))                                           \
  ROW(float, hueSpread, 0.0f, Tuned(AtLeast(0)))                                            \
  ROW(float, skinSpread, 0.0f, Tuned(AtLeast(0)))

struct EnemyKindTuning {
  GAME_ENEMY_KIND_TUNING(GAME_TUNING_MEMBER)
  std::vector<GearPiece> gear{};  // read beside the table: a list of records of its own
};

// A money box's values; maxHealth also goes onto the target itself.
#define GAME_MONEY_BOX_TUNING(ROW)                                     \
  ROW(int, maxHealth, 0, Placed(HitPoints{}).On(&MoneyBox::maxHealth)) \
  ROW(int, moneyCountPerDamage, 0, Placed(MoneyCount{}))               \
  ROW(int, onDieMoneyCount, 0, Placed(MoneyCount{}))

struct MoneyBoxTuning {
  GAME_MONEY_BOX_TUNING(GAME_TUNING_MEMBER)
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
