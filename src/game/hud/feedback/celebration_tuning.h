#pragma once
// How the HUD answers money and a win: the money counter's tick and bump for every coin that
// lands on it, and the success panel's celebration (its punch, the confetti, the coins flying
// from its "+N" into the counter). Read from the "coins" and "win" objects of
// content/templates/hud.json; reference units of the 1080 x 1920 canvas, real seconds.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_COIN_FEEDBACK_TUNING(ROW)                         \
  /* the counter's punch, as a share of its size */            \
  ROW(float, bumpScale, 0.0f, Tuned(Between(0, 10)))           \
  /* how long a punch takes to settle */                       \
  ROW(float, bumpSeconds, 0.0f, Tuned(Above(0).AtMost(60)))    \
  /* a pause this long between coins starts the pitch again */ \
  ROW(float, tickResetSeconds, 0.0f, Tuned(Between(0, 60)))

struct CoinFeedbackTuning {
  GAME_COIN_FEEDBACK_TUNING(GAME_TUNING_MEMBER)
};

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_WIN_FEEDBACK_TUNING(ROW)                                    \
  /* the card starts this big, settling to 1 */                          \
  ROW(float, punchScale, 0.0f, Tuned(Between(0, 100)))                   \
  ROW(float, punchSeconds, 0.0f, Tuned(Above(0).AtMost(60)))             \
  ROW(int32_t, confettiCount, 0, Tuned(Between(0, 500)))                 \
  ROW(float, confettiSeconds, 0.0f, Tuned(Above(0).AtMost(60)))          \
  /* from, to */                                                         \
  ROW(glm::vec2, confettiSpeed, glm::vec2(0.0f), Tuned(Between(0, 1e5))) \
  ROW(float, confettiGravity, 0.0f, Tuned(Between(-1e5, 1e5)))           \
  ROW(float, confettiSize, 0.0f, Tuned(Between(0, 1e4)))                 \
  /* coin icons flying from the panel to the counter */                  \
  ROW(int32_t, coinFlights, 0, Tuned(Between(0, 64)))                    \
  ROW(float, coinFlightSeconds, 0.0f, Tuned(Above(0).AtMost(60)))        \
  /* between one icon's start and the next's */                          \
  ROW(float, coinLeaveInterval, 0.0f, Tuned(Between(0, 60)))             \
  /* after the panel appears */                                          \
  ROW(float, coinFlightDelay, 0.0f, Tuned(Between(0, 60)))

struct WinFeedbackTuning {
  GAME_WIN_FEEDBACK_TUNING(GAME_TUNING_MEMBER)
  std::vector<glm::vec4> confettiColors;
};

}  // namespace game
