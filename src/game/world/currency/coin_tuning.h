#pragma once
// The coin's looks, read from content/templates/currency.json. Anything missing or faulty in the
// installed file keeps the shipped file's value (built into the game), and the fault is logged
// with the file and the JSON path.
#include <filesystem>

#include <glm/vec3.hpp>

namespace game {

struct CoinTuning {
  float radius = 0.0f;
  float thickness = 0.0f;
  int sides = 0;
  // The raised disc on both faces: its radius and how far it stands out of the rim.
  float faceRadius = 0.0f;
  float faceRelief = 0.0f;
  glm::vec3 color{0.0f};
  glm::vec3 faceColor{0.0f};

  static constexpr const char* kFile = "templates/currency.json";

  // The shipped file's values.
  static const CoinTuning& Shipped();
  // The installed `file` read over the shipped values.
  static CoinTuning Load(const std::filesystem::path& file);
};

}  // namespace game
