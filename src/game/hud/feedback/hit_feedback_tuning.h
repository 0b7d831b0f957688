#pragma once
// How the HUD answers hits and kills: the hit markers, the damage numbers, the head-shot
// callout, the kill's camera jolt and hit stop. Read from the "feedback" object of
// content/templates/hud.json; sizes and distances in the HUD's 1080 x 1920 reference units,
// times in real seconds.
#include <cstdint>

#include <glm/vec4.hpp>

namespace game {

struct HitFeedbackTuning {
  int32_t markerPoolSize = 0;
  float markerSize = 0.0f;
  float markerStroke = 0.0f;  // the width of each of the cross's four strokes
  float markerSeconds = 0.0f;
  float markerPop = 0.0f;  // the scale a marker starts at, shrinking to 1
  glm::vec4 markerColor{0.0f};
  glm::vec4 headMarkerColor{0.0f};

  int32_t numberPoolSize = 0;
  float numberFontSize = 0.0f;
  float headNumberFontSize = 0.0f;
  float numberSeconds = 0.0f;
  float numberRise = 0.0f;    // how far a number floats up over its life
  float numberPop = 0.0f;     // the scale a number starts at
  float numberOffset = 0.0f;  // above the hit point, so the marker stays readable
  glm::vec4 numberColor{0.0f};
  glm::vec4 headNumberColor{0.0f};
  glm::vec4 blockedNumberColor{0.0f};  // a hit the helmet took

  float calloutFontSize = 0.0f;
  float calloutSeconds = 0.0f;
  float calloutPop = 0.0f;
  glm::vec4 calloutColor{0.0f};

  float killShakeStrength = 0.0f;
  float hitStopSeconds = 0.0f;  // the game stands still this long after a kill
};

}  // namespace game
