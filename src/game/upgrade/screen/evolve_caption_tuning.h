#pragma once
// How the evolve animation's caption names the new gun, read from the "evolveCaption" object of
// content/templates/hud.json.

namespace game {

// The caption naming the new gun once the evolve has turned the old one into it.
struct EvolveCaptionTuning {
  float seconds = 0.0f;
  float pop = 0.0f;  // the scale it starts at, settling to 1
  float fontSize = 0.0f;
};

}  // namespace game
