#pragma once
// The HUD's tuning numbers, read from content/templates/hud.json. A missing or broken file (or
// value) is logged with the file and JSON path, and the built-in value below stays.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

namespace game {

struct HudTuning {
  static constexpr const char* kFile = "templates/hud.json";

  int32_t maxCurrencyCount = 300;
  float ammoVerticalOffset = 58.0f;
  float ammoColumnHeight = 440.0f;  // the tallest the rounds still to fire may stand
  int32_t ammoSpentPoolSize = 6;
  float crossHairHideDuration = 1.0f;
  std::vector<float> gunLevelScales{1.0f, 0.86f, 0.74f, 0.62f};
  // An enemy's bar, in the bar's own units (scaled by healthBarScale in the world).
  float healthBarMaxWidth = 1.56f;
  float healthBarScale = 0.42f;
  float healthBarHeight = 0.2f;
  float healthBarBorder = 0.07f;    // dark plate showing round the fill
  float healthBarOutline = 0.035f;  // the plate's light rim
  glm::vec4 healthBarPlateColor{0.07f, 0.08f, 0.12f, 0.9f};
  glm::vec4 healthBarOutlineColor{0.95f, 0.96f, 1.0f, 0.85f};
  float progressMarkerSpacing = 96.0f;
};

HudTuning LoadHudTuning(const std::filesystem::path& file);
// From the shipped content folder.
HudTuning LoadHudTuning();

}  // namespace game
