#pragma once
// A music loop made from a recipe, as the effects are: a tempo and a few tracks, each an
// instrument (one tone layer) and a pattern of steps that either rest or play a note. Tracks
// shorter than the loop repeat. A note that rings past the loop's end sounds on at its start,
// so the loop joins without a click. The same recipe always makes the same samples.
#include <optional>
#include <vector>

#include "platform/audio/synth.h"

namespace rs::audio {

struct MusicTrack {
  ToneLayer instrument;  // its delay is ignored; its pitch sweep is kept as a ratio on each note
  // One entry per step: nullopt rests, a pitch in Hz plays that note, 0 plays the instrument's
  // own pitch (drums).
  std::vector<std::optional<float>> steps;
};

struct MusicRecipe {
  float tempo = 120.0f;  // beats per minute
  int stepsPerBeat = 4;
  std::vector<MusicTrack> tracks;
};

// The loop's length in steps: the longest track's.
int LoopSteps(const MusicRecipe& recipe);
// Mono samples in -1..1 at `sampleRate`, exactly one loop long.
std::vector<float> SynthesizeLoop(const MusicRecipe& recipe, int sampleRate);

}  // namespace rs::audio
