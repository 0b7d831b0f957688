#pragma once
// The HUD's tuning numbers, read from content/templates/hud.json. A missing or broken installed
// file (or value) is logged with the file and JSON path, and the shipped file's value (built into
// the game) stays.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

#include "game/hud/ammo/ammo_ui.h"
#include "game/hud/feedback/celebration_tuning.h"
#include "game/hud/feedback/hit_feedback_tuning.h"
#include "game/upgrade/screen/evolve_caption_tuning.h"

namespace game {

struct HudTuning {
  static constexpr const char* kFile = "templates/hud.json";

  int32_t maxCurrencyCount = 0;
  float ammoVerticalOffset = 0.0f;
  float ammoColumnHeight = 0.0f;  // the tallest the rounds still to fire may stand
  int32_t ammoSpentPoolSize = 0;
  float crossHairHideDuration = 0.0f;
  std::vector<float> gunLevelScales;
  // An enemy's bar, in the bar's own units (scaled by healthBarScale in the world).
  float healthBarMaxWidth = 0.0f;
  float healthBarScale = 0.0f;
  float healthBarHeight = 0.0f;
  float healthBarBorder = 0.0f;   // dark plate showing round the fill
  float healthBarOutline = 0.0f;  // the plate's light rim
  glm::vec4 healthBarPlateColor{0.0f};
  glm::vec4 healthBarOutlineColor{0.0f};
  float progressMarkerSpacing = 0.0f;
  // The upgrade screen's hold-to-spend pace (spend_pace.h).
  float spendStartRate = 0.0f;
  float spendRateGrowth = 0.0f;
  float spendTopRate = 0.0f;
  float spendFullHoldSeconds = 0.0f;
  float hintSeconds = 0.0f;  // a first-time hint's time on show
  HitFeedbackTuning feedback;
  CoinFeedbackTuning coins;
  WinFeedbackTuning win;
  EvolveCaptionTuning evolveCaption;
  SpentRoundTuning spentRound;
};

// The shipped file's values.
const HudTuning& ShippedHudTuning();
// The installed `file` read over the shipped values.
HudTuning LoadHudTuning(const std::filesystem::path& file);
// From the shipped content folder.
HudTuning LoadHudTuning();

}  // namespace game
