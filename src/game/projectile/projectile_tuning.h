#pragma once
// The looks and feel of the projectile templates, read from content/templates/projectiles.json.
// Anything missing or wrong in the file is logged with its JSON path and keeps the built-in
// value below.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>

namespace game {

struct BulletTuning {
  float tracerLength = 0.7f;
  float tracerWidth = 0.06f;
  glm::vec3 color{1.0f, 0.85f, 0.35f};
  int sparkCount = 12;
  glm::vec2 sparkSpeed{2.0f, 5.0f};
  glm::vec2 sparkSize{0.04f, 0.1f};
};

struct RocketTuning {
  float movementAmplitude = 3.0f;
  float damageFallOffScale = 1.0f;
  float bodyLength = 0.55f;
  float bodyRadius = 0.08f;
  glm::vec3 bodyColor{0.85f, 0.2f, 0.15f};
  float smokeRate = 70.0f;  // trail puffs per second
  int explosionCount = 70;
  glm::vec2 explosionSpeed{3.0f, 9.0f};
  int decalCount = 3;
  glm::vec2 decalSize{0.7f, 1.2f};  // overlapping dark discs
};

struct ProjectileTuning {
  BulletTuning gun;
  BulletTuning shotgun{0.35f, 0.05f, {1.0f, 0.65f, 0.25f}, 6, {1.5f, 4.0f}, {0.03f, 0.08f}};
  BulletTuning rifle{1.0f, 0.05f, {0.55f, 0.9f, 1.0f}, 10, {2.5f, 6.0f}, {0.04f, 0.09f}};
  RocketTuning rocket;

  // Reads `file` over the defaults.
  static ProjectileTuning Load(const std::filesystem::path& file);
};

}  // namespace game
