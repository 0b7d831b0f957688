#pragma once
// How the evolve animation's caption names the new gun, read from the "evolveCaption" object of
// content/templates/hud.json.
#include "game/content/tables/tuning_table.h"

namespace game {

// The caption naming the new gun once the evolve has turned the old one into it.
#define GAME_EVOLVE_CAPTION_TUNING(ROW)                 \
  ROW(float, seconds, 0.0f, Tuned(Above(0).AtMost(60))) \
  /* the scale it starts at, settling to 1 */           \
  ROW(float, pop, 0.0f, Tuned(Between(0, 100)))         \
  ROW(float, fontSize, 0.0f, Tuned(Between(0, 1e4)))

struct EvolveCaptionTuning {
  GAME_EVOLVE_CAPTION_TUNING(GAME_TUNING_MEMBER)
};

}  // namespace game
