#pragma once
// The coin's looks, read from content/templates/currency.json. Anything missing or faulty keeps
// its built-in value, and the fault is logged with the file and the JSON path.
#include <filesystem>

#include <glm/vec3.hpp>

namespace game {

struct CoinTuning {
  float radius = 0.22f;
  float thickness = 0.06f;
  int sides = 12;
  // The raised disc on both faces: its radius and how far it stands out of the rim.
  float faceRadius = 0.15f;
  float faceRelief = 0.008f;
  glm::vec3 color{0.96f, 0.7f, 0.16f};
  glm::vec3 faceColor{1.0f, 0.86f, 0.35f};

  // Reads `file` over the defaults.
  static CoinTuning Load(const std::filesystem::path& file);
};

}  // namespace game
