#pragma once
// The HUD's tuning numbers, read from content/templates/hud.json. A missing or broken installed
// file (or value) is logged with the file and JSON path, and the shipped file's value (built into
// the game) stays.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec4.hpp>

#include "game/content/tables/tuning_table.h"
#include "game/hud/ammo/ammo_ui.h"
#include "game/hud/feedback/celebration_tuning.h"
#include "game/hud/feedback/hit_feedback_tuning.h"
#include "game/upgrade/screen/evolve_caption_tuning.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_HUD_TUNING(ROW)                                                            \
  ROW(int32_t, maxCurrencyCount, 0, Tuned(Above(0).AtMost(1e4)))                        \
  ROW(float, ammoVerticalOffset, 0.0f, Tuned(Between(-1e4, 1e4)))                       \
  /* the tallest the rounds still to fire may stand */                                  \
  ROW(float, ammoColumnHeight, 0.0f, Tuned(Above(0).AtMost(1e4)))                       \
  ROW(int32_t, ammoSpentPoolSize, 0, Tuned(Above(0).AtMost(100)))                       \
  ROW(float, crossHairHideDuration, 0.0f, Tuned(Between(0, 60)))                        \
  /* An enemy's bar, in the bar's own units (scaled by healthBarScale in the world). */ \
  ROW(float, healthBarMaxWidth, 0.0f, Tuned(Above(0).AtMost(100)))                      \
  ROW(float, healthBarScale, 0.0f, Tuned(Between(0, 100)))                              \
  ROW(float, healthBarHeight, 0.0f, Tuned(Between(0, 100)))                             \
  /* dark plate showing round the fill */                                               \
  ROW(float, healthBarBorder, 0.0f, Tuned(Between(0, 100)))                             \
  /* the plate's light rim */                                                           \
  ROW(float, healthBarOutline, 0.0f, Tuned(Between(0, 100)))                            \
  ROW(glm::vec4, healthBarPlateColor, glm::vec4(0.0f), Tuned(Rgba{}))                   \
  ROW(glm::vec4, healthBarOutlineColor, glm::vec4(0.0f), Tuned(Rgba{}))                 \
  ROW(float, progressMarkerSpacing, 0.0f, Tuned(Between(0, 1e4)))                       \
  /* a first-time hint's time on show */                                                \
  ROW(float, hintSeconds, 0.0f, Tuned(Between(0, 60)))                                  \
  /* The upgrade screen's hold-to-spend pace (spend_pace.h). */                         \
  ROW(float, spendStartRate, 0.0f, Tuned(Above(0).AtMost(1e4)))                         \
  ROW(float, spendRateGrowth, 0.0f, Tuned(Between(0, 1e4)))                             \
  ROW(float, spendTopRate, 0.0f, Tuned(Above(0).AtMost(1e4)))                           \
  ROW(float, spendFullHoldSeconds, 0.0f, Tuned(Above(0).AtMost(600)))

struct HudTuning {
  GAME_HUD_TUNING(GAME_TUNING_MEMBER)
  static constexpr const char* kFile = "templates/hud.json";

  std::vector<float> gunLevelScales;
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
