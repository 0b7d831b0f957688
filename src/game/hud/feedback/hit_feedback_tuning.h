#pragma once
// How the HUD answers hits and kills: the hit markers, the damage numbers, the head-shot
// callout, the kill's camera jolt and hit stop. Read from the "feedback" object of
// content/templates/hud.json; sizes and distances in the HUD's 1080 x 1920 reference units,
// times in real seconds.
#include <cstdint>

#include <glm/vec4.hpp>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_HIT_FEEDBACK_TUNING(ROW)                                \
  ROW(int32_t, markerPoolSize, 0, Tuned(Above(0).AtMost(64)))        \
  ROW(float, markerSize, 0.0f, Tuned(Between(0, 1e4)))               \
  /* the width of each of the cross's four strokes */                \
  ROW(float, markerStroke, 0.0f, Tuned(Between(0, 1e4)))             \
  ROW(float, markerSeconds, 0.0f, Tuned(Above(0).AtMost(60)))        \
  /* the scale a marker starts at, shrinking to 1 */                 \
  ROW(float, markerPop, 0.0f, Tuned(Between(0, 100)))                \
  ROW(glm::vec4, markerColor, glm::vec4(0.0f), Tuned(Rgba{}))        \
  ROW(glm::vec4, headMarkerColor, glm::vec4(0.0f), Tuned(Rgba{}))    \
  ROW(int32_t, numberPoolSize, 0, Tuned(Above(0).AtMost(64)))        \
  ROW(float, numberFontSize, 0.0f, Tuned(Between(0, 1e4)))           \
  ROW(float, headNumberFontSize, 0.0f, Tuned(Between(0, 1e4)))       \
  ROW(float, numberSeconds, 0.0f, Tuned(Above(0).AtMost(60)))        \
  /* how far a number floats up over its life */                     \
  ROW(float, numberRise, 0.0f, Tuned(Between(-1e4, 1e4)))            \
  /* the scale a number starts at */                                 \
  ROW(float, numberPop, 0.0f, Tuned(Between(0, 100)))                \
  /* above the hit point, so the marker stays readable */            \
  ROW(float, numberOffset, 0.0f, Tuned(Between(-1e4, 1e4)))          \
  ROW(glm::vec4, numberColor, glm::vec4(0.0f), Tuned(Rgba{}))        \
  ROW(glm::vec4, headNumberColor, glm::vec4(0.0f), Tuned(Rgba{}))    \
  /* a hit the helmet took */                                        \
  ROW(glm::vec4, blockedNumberColor, glm::vec4(0.0f), Tuned(Rgba{})) \
  ROW(float, calloutFontSize, 0.0f, Tuned(Between(0, 1e4)))          \
  ROW(float, calloutSeconds, 0.0f, Tuned(Above(0).AtMost(60)))       \
  ROW(float, calloutPop, 0.0f, Tuned(Between(0, 100)))               \
  ROW(glm::vec4, calloutColor, glm::vec4(0.0f), Tuned(Rgba{}))       \
  ROW(float, killShakeStrength, 0.0f, Tuned(Between(0, 100)))        \
  /* the game stands still this long after a kill */                 \
  ROW(float, hitStopSeconds, 0.0f, Tuned(Between(0, 1)))

struct HitFeedbackTuning {
  GAME_HIT_FEEDBACK_TUNING(GAME_TUNING_MEMBER)
};

}  // namespace game
