#pragma once
// How the autoplay bot plays: the pace of a quick human's taps, how long it takes to notice a
// prompt or a button, and how steady its aim is.
#include "game/content/tables/tuning_table.h"

namespace game {

// The values a skill row of bot_skills.json sets, a row each (see
// game/content/tables/tuning_table.h).
#define GAME_AUTOPLAY_TUNING(ROW)                                                            \
  /* Real seconds between two taps, drawn anew after each tap: a few taps a second. */       \
  ROW(float, tapIntervalMin, 0.24f, Tuned(Above(0)))                                         \
  ROW(float, tapIntervalMax, 0.36f, Tuned(Above(0)))                                         \
  /* Real seconds between a prompt or button appearing and the press on it. */               \
  ROW(float, reactionSeconds, 0.5f, Tuned(AtLeast(0)))                                       \
  /* Radius in pixels of the scatter around the point aimed at; a scattered point that would \
     miss the target falls back to the point itself. */                                      \
  ROW(float, aimJitterPixels, 4.0f, Tuned(AtLeast(0)))

struct AutoplayTuning {
  GAME_AUTOPLAY_TUNING(GAME_TUNING_MEMBER)
  // Targets this close to a viewport edge (fraction of the screen) count as off screen.
  float screenMargin = 0.02f;
  // Real seconds before looking again when nothing could be shot: a person glances, not scans
  // every frame, and a wave behind cover would otherwise cost every frame a ray per body part.
  float lookAgainSeconds = 0.1f;
};

}  // namespace game
