#pragma once
// The coin's looks, read from content/templates/currency.json. Anything missing or faulty in the
// installed file keeps the shipped file's value (built into the game), and the fault is logged
// with the file and the JSON path.
#include <filesystem>

#include <glm/vec3.hpp>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h); a value outside what a mesh can be
// built from is reported and not used.
#define GAME_COIN_TUNING(ROW)                                                           \
  ROW(float, radius, 0.0f, Tuned(Above(0).AtMost(100)))                                 \
  ROW(float, thickness, 0.0f, Tuned(Above(0).AtMost(100)))                              \
  ROW(int, sides, 0, Tuned(AtLeast(3).AtMost(64)))                                      \
  /* The raised disc on both faces: its radius and how far it stands out of the rim. */ \
  ROW(float, faceRadius, 0.0f, Tuned(Above(0).AtMost(100)))                             \
  ROW(float, faceRelief, 0.0f, Tuned(Above(0).AtMost(100)))                             \
  ROW(glm::vec3, color, glm::vec3(0.0f), Tuned(Rgb{}))                                  \
  ROW(glm::vec3, faceColor, glm::vec3(0.0f), Tuned(Rgb{}))

struct CoinTuning {
  GAME_COIN_TUNING(GAME_TUNING_MEMBER)

  static constexpr const char* kFile = "templates/currency.json";

  // The shipped file's values.
  static const CoinTuning& Shipped();
  // The installed `file` read over the shipped values.
  static CoinTuning Load(const std::filesystem::path& file);
};

}  // namespace game
