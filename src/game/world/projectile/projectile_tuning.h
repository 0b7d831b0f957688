#pragma once
// The looks and feel of the projectile templates, read from content/templates/projectiles.json.
// Anything missing or wrong in the installed file is logged with its JSON path and keeps the
// shipped file's value (built into the game).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>

#include "game/content/tables/tuning_table.h"

namespace game {

// A bullet's values and the rocket's, a row each (see game/content/tables/tuning_table.h).
#define GAME_BULLET_TUNING(ROW)                                        \
  ROW(float, tracerLength, 0.0f, Tuned(Between(0, 100)))               \
  ROW(float, tracerWidth, 0.0f, Tuned(Between(0, 10)))                 \
  ROW(glm::vec3, color, glm::vec3(0.0f), Tuned(Rgb{}))                 \
  ROW(int, sparkCount, 0, Tuned(Between(0, 1000)))                     \
  ROW(glm::vec2, sparkSpeed, glm::vec2(0.0f), Tuned(Between(0, 1000))) \
  ROW(glm::vec2, sparkSize, glm::vec2(0.0f), Tuned(Between(0, 10)))

#define GAME_ROCKET_TUNING(ROW)                                            \
  /* height of the arc above the straight line at mid-flight */            \
  ROW(float, movementAmplitude, 0.0f, Tuned(Between(-100, 100)))           \
  ROW(float, damageFallOffScale, 0.0f, Tuned(Between(0, 100)))             \
  ROW(float, bodyLength, 0.0f, Tuned(Above(0).AtMost(100)))                \
  ROW(float, bodyRadius, 0.0f, Tuned(Above(0).AtMost(10)))                 \
  ROW(glm::vec3, bodyColor, glm::vec3(0.0f), Tuned(Rgb{}))                 \
  /* trail puffs per second */                                             \
  ROW(float, smokeRate, 0.0f, Tuned(Between(0, 10000)))                    \
  ROW(int, explosionCount, 0, Tuned(Between(0, 10000)))                    \
  ROW(glm::vec2, explosionSpeed, glm::vec2(0.0f), Tuned(Between(0, 1000))) \
  ROW(int, decalCount, 0, Tuned(Between(0, 100)))                          \
  /* overlapping dark discs */                                             \
  ROW(glm::vec2, decalSize, glm::vec2(0.0f), Tuned(Between(0, 100)))

struct BulletTuning {
  GAME_BULLET_TUNING(GAME_TUNING_MEMBER)
};

struct RocketTuning {
  GAME_ROCKET_TUNING(GAME_TUNING_MEMBER)
};

struct ProjectileTuning {
  BulletTuning gun;
  BulletTuning shotgun;
  BulletTuning rifle;
  RocketTuning rocket;

  static constexpr const char* kFile = "templates/projectiles.json";

  // The shipped file's values.
  static const ProjectileTuning& Shipped();
  // The installed `file` read over the shipped values.
  static ProjectileTuning Load(const std::filesystem::path& file);
};

}  // namespace game
