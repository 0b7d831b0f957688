#pragma once
// The looks and feel of the projectile templates, read from content/templates/projectiles.json.
// Anything missing or wrong in the installed file is logged with its JSON path and keeps the
// shipped file's value (built into the game).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>

namespace game {

struct BulletTuning {
  float tracerLength = 0.0f;
  float tracerWidth = 0.0f;
  glm::vec3 color{0.0f};
  int sparkCount = 0;
  glm::vec2 sparkSpeed{0.0f};
  glm::vec2 sparkSize{0.0f};
};

struct RocketTuning {
  float movementAmplitude = 0.0f;
  float damageFallOffScale = 0.0f;
  float bodyLength = 0.0f;
  float bodyRadius = 0.0f;
  glm::vec3 bodyColor{0.0f};
  float smokeRate = 0.0f;  // trail puffs per second
  int explosionCount = 0;
  glm::vec2 explosionSpeed{0.0f};
  int decalCount = 0;
  glm::vec2 decalSize{0.0f};  // overlapping dark discs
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
