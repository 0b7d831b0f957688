#pragma once
// The HUD's tuning numbers, read from content/templates/hud.json. A missing or broken file (or
// value) is logged with the file and JSON path, and the built-in value below stays.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace game {

struct HudTuning {
  static constexpr const char* kFile = "templates/hud.json";

  int32_t maxCurrencyCount = 300;
  float ammoVerticalOffset = 58.0f;
  int32_t ammoSpentPoolSize = 6;
  float crossHairHideDuration = 1.0f;
  std::vector<float> gunLevelScales{1.0f, 0.86f, 0.74f, 0.62f};
  float healthBarMaxWidth = 1.56f;
  float healthBarScale = 0.42f;
  float progressMarkerSpacing = 96.0f;
};

HudTuning LoadHudTuning(const std::filesystem::path& file);
// From the shipped content folder.
HudTuning LoadHudTuning();

}  // namespace game
