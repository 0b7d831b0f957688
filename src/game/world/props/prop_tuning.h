#pragma once
// The looks and numbers of the prop templates, read from content/templates/props.json. Anything
// missing or wrong in the installed file is logged with its JSON path and keeps the shipped
// file's value (built into the game).
// Sizes are world units; colours [r, g, b] in 0..1.
#include <glm/vec3.hpp>

#include <filesystem>

#include "platform/tween/ease.h"

namespace game {

struct BarrelTuning {
  float maxHealth = 0.0f;
  float damageOnExplosion = 0.0f;
  float damageRadius = 0.0f;
  float damageFallOffScale = 0.0f;
  float radius = 0.0f;
  float height = 0.0f;
  glm::vec3 bodyColor{0.0f};
  glm::vec3 bandColor{0.0f};
  int blastCount = 0;  // fire particles of the blast
};

struct BoxTuning {
  float maxHealth = 0.0f;
  float size = 0.0f;       // edge of the crate
  float boardMass = 0.0f;  // each of its twelve boards
  glm::vec3 woodColor{0.0f};
  glm::vec3 frameColor{0.0f};
};

struct LogPileTuning {
  float maxHealth = 0.0f;
  float width = 0.0f;  // along the logs
  float logRadius = 0.0f;
  float logMass = 0.0f;
  glm::vec3 barkColor{0.0f};
  glm::vec3 cutColor{0.0f};
  glm::vec3 frameColor{0.0f};
};

struct DoorTuning {
  float animDuration = 0.0f;
  rs::tween::Ease ease = rs::tween::Ease::Linear;
  float width = 0.0f;
  float height = 0.0f;
  glm::vec3 leafColor{0.0f};
  glm::vec3 frameColor{0.0f};
};

struct KillerTuning {
  glm::vec3 size{0.0f};  // every extent above zero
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
