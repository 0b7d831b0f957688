#pragma once
// How the HUD answers money and a win: the money counter's tick and bump for every coin that
// lands on it, and the success panel's celebration (its punch, the confetti, the coins flying
// from its "+N" into the counter). Read from the "coins" and "win" objects of
// content/templates/hud.json; reference units of the 1080 x 1920 canvas, real seconds.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace game {

struct CoinFeedbackTuning {
  float bumpScale = 0.0f;         // the counter's punch, as a share of its size
  float bumpSeconds = 0.0f;       // how long a punch takes to settle
  float tickResetSeconds = 0.0f;  // a pause this long between coins starts the pitch again
};

struct WinFeedbackTuning {
  float punchScale = 0.0f;  // the card starts this big, settling to 1
  float punchSeconds = 0.0f;
  int32_t confettiCount = 0;
  float confettiSeconds = 0.0f;
  glm::vec2 confettiSpeed{0.0f};  // from, to
  float confettiGravity = 0.0f;
  float confettiSize = 0.0f;
  std::vector<glm::vec4> confettiColors;
  int32_t coinFlights = 0;  // coin icons flying from the panel to the counter
  float coinFlightSeconds = 0.0f;
  float coinLeaveInterval = 0.0f;  // between one icon's start and the next's
  float coinFlightDelay = 0.0f;    // after the panel appears
};

}  // namespace game
