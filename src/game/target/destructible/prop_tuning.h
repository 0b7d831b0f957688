#pragma once
// The looks and numbers of the prop templates, read from content/templates/props.json. Anything
// missing or wrong in the file is logged with its JSON path and keeps the built-in value below.
// Sizes are world units; colours [r, g, b] in 0..1.
#include <glm/vec3.hpp>

#include <filesystem>

#include "platform/tween/ease.h"

namespace game {

struct BarrelTuning {
  float maxHealth = 1.0f;
  float damageOnExplosion = 100.0f;
  float damageRadius = 4.0f;
  float damageFallOffScale = 1.0f;
  float radius = 0.4f;
  float height = 1.2f;
  glm::vec3 bodyColor{0.86f, 0.2f, 0.14f};
  glm::vec3 bandColor{1.0f, 0.8f, 0.15f};
  int blastCount = 80;  // fire particles of the blast
};

struct BoxTuning {
  float maxHealth = 3.0f;
  float size = 1.1f;  // edge of the crate
  float boardMass = 1.0f;  // each of its twelve boards
  glm::vec3 woodColor{0.86f, 0.64f, 0.38f};
  glm::vec3 frameColor{0.5f, 0.32f, 0.16f};
};

struct LogPileTuning {
  float maxHealth = 3.0f;
  float width = 2.2f;  // along the logs
  float logRadius = 0.18f;
  float logMass = 4.0f;
  glm::vec3 barkColor{0.5f, 0.32f, 0.18f};
  glm::vec3 cutColor{0.93f, 0.78f, 0.52f};
  glm::vec3 frameColor{0.36f, 0.27f, 0.2f};
};

struct DoorTuning {
  float animDuration = 1.0f;
  rs::tween::Ease ease = rs::tween::Ease::InOutSine;
  float width = 3.2f;
  float height = 3.0f;
  glm::vec3 leafColor{0.42f, 0.55f, 0.68f};
  glm::vec3 frameColor{0.3f, 0.3f, 0.34f};
};

struct KillerTuning {
  glm::vec3 size{4.0f, 1.0f, 4.0f};  // every extent above zero
};

struct PropTuning {
  BarrelTuning barrel;
  BoxTuning box;
  LogPileTuning logPile;
  DoorTuning door;
  KillerTuning killer;

  // Reads `file` over the defaults.
  static PropTuning Load(const std::filesystem::path& file);
};

}  // namespace game
