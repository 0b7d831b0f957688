#pragma once
// How the autoplay bot plays: the pace of a quick human's taps, how long it takes to notice a
// prompt or a button, and how steady its aim is.
namespace game {

struct AutoplayTuning {
  // Real seconds between two taps, drawn anew after each tap: a few taps a second.
  float tapIntervalMin = 0.24f;
  float tapIntervalMax = 0.36f;
  // Real seconds between a prompt or button appearing and the press on it.
  float reactionSeconds = 0.5f;
  // Radius in pixels of the scatter around the point aimed at; a scattered point that would
  // miss the target falls back to the point itself.
  float aimJitterPixels = 4.0f;
  // Targets this close to a viewport edge (fraction of the screen) count as off screen.
  float screenMargin = 0.02f;
  // Real seconds before looking again when nothing could be shot: a person glances, not scans
  // every frame, and a wave behind cover would otherwise cost every frame a ray per body part.
  float lookAgainSeconds = 0.1f;
};

}  // namespace game
