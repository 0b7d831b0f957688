#pragma once
// The looks and numbers of the prop templates, read from content/templates/props.json. Anything
// missing or wrong in the installed file is logged with its JSON path and keeps the shipped
// file's value (built into the game).
// Sizes are world units; colours [r, g, b] in 0..1.
#include <glm/vec3.hpp>

#include <filesystem>

#include "game/content/tables/tuning_table.h"
#include "platform/tween/ease.h"

namespace game {

// Each prop's values, a row each (see game/content/tables/tuning_table.h); a level's placement
// may set the Placed ones for its prop. A prop's maxHealth also goes onto the prop itself.
#define GAME_BARREL_TUNING(ROW)                                                             \
  ROW(float, maxHealth, 0.0f, Placed(Above(0).AtMost(1e6)).On(&ExplosiveBarrel::maxHealth)) \
  ROW(float, damageOnExplosion, 0.0f, Placed(AtLeast(0).AtMost(1e6)))                       \
  ROW(float, damageRadius, 0.0f, Placed(Above(0).AtMost(1000)))                             \
  ROW(float, damageFallOffScale, 0.0f, Placed(AtLeast(0).AtMost(100)))                      \
  ROW(float, radius, 0.0f, Tuned(Above(0).AtMost(100)))                                     \
  ROW(float, height, 0.0f, Tuned(Above(0).AtMost(100)))                                     \
  ROW(glm::vec3, bodyColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  ROW(glm::vec3, bandColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  /* fire particles of the blast */                                                         \
  ROW(int, blastCount, 0, Tuned(Above(0).AtMost(10000)))

#define GAME_BOX_TUNING(ROW)                                                                \
  ROW(float, maxHealth, 0.0f, Placed(Above(0).AtMost(1e6)).On(&DestructibleBox::maxHealth)) \
  /* edge of the crate */                                                                   \
  ROW(float, size, 0.0f, Tuned(Above(0).AtMost(100)))                                       \
  /* each of its twelve boards */                                                           \
  ROW(float, boardMass, 0.0f, Tuned(Above(0).AtMost(1e6)))                                  \
  ROW(glm::vec3, woodColor, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  ROW(glm::vec3, frameColor, glm::vec3(0.0f), Tuned(Rgb{}))

#define GAME_LOG_PILE_TUNING(ROW)                                                    \
  ROW(float, maxHealth, 0.0f, Placed(Above(0).AtMost(1e6)).On(&WoodLogs::maxHealth)) \
  /* along the logs */                                                               \
  ROW(float, width, 0.0f, Tuned(Above(0).AtMost(100)))                               \
  ROW(float, logRadius, 0.0f, Tuned(Above(0).AtMost(100)))                           \
  ROW(float, logMass, 0.0f, Tuned(Above(0).AtMost(1e6)))                             \
  ROW(glm::vec3, barkColor, glm::vec3(0.0f), Tuned(Rgb{}))                           \
  ROW(glm::vec3, cutColor, glm::vec3(0.0f), Tuned(Rgb{}))                            \
  ROW(glm::vec3, frameColor, glm::vec3(0.0f), Tuned(Rgb{}))

#define GAME_DOOR_TUNING(ROW)                                   \
  /* seconds a leaf takes to swing */                           \
  ROW(float, animDuration, 0.0f, Placed(Above(0).AtMost(60)))   \
  ROW(rs::tween::Ease, ease, rs::tween::Ease::Linear, Placed()) \
  ROW(float, width, 0.0f, Tuned(Above(0).AtMost(100)))          \
  ROW(float, height, 0.0f, Tuned(Above(0).AtMost(100)))         \
  ROW(glm::vec3, leafColor, glm::vec3(0.0f), Tuned(Rgb{}))      \
  ROW(glm::vec3, frameColor, glm::vec3(0.0f), Tuned(Rgb{}))

// The size is the killer box's collider's, which the template sets.
#define GAME_KILLER_TUNING(ROW) \
  /* every extent above zero */ \
  ROW(glm::vec3, size, glm::vec3(0.0f), Placed(Above(0).AtMost(100)))

struct BarrelTuning {
  GAME_BARREL_TUNING(GAME_TUNING_MEMBER)
};
struct BoxTuning {
  GAME_BOX_TUNING(GAME_TUNING_MEMBER)
};
struct LogPileTuning {
  GAME_LOG_PILE_TUNING(GAME_TUNING_MEMBER)
};
struct DoorTuning {
  GAME_DOOR_TUNING(GAME_TUNING_MEMBER)
};
struct KillerTuning {
  GAME_KILLER_TUNING(GAME_TUNING_MEMBER)
};

struct PropTuning {
  BarrelTuning barrel;
  BoxTuning box;
  LogPileTuning logPile;
  DoorTuning door;
  KillerTuning killer;

  static constexpr const char* kFile = "templates/props.json";

  // The shipped file's values.
  static const PropTuning& Shipped();
  // The installed `file` read over the shipped values.
  static PropTuning Load(const std::filesystem::path& file);
};

}  // namespace game
