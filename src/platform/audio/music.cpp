/*
 * Turns each played step into a tone layer delayed to its place, has Synthesize render all the
 * layers in one pass, then wraps that sound onto a buffer exactly one loop long.
 */
#include "platform/audio/music.h"

#include <algorithm>
#include <cmath>

namespace rs::audio {

int LoopSteps(const MusicRecipe& recipe) {
  size_t steps = 0;
  for (const MusicTrack& track : recipe.tracks) steps = std::max(steps, track.steps.size());
  return static_cast<int>(steps);
}

std::vector<float> SynthesizeLoop(const MusicRecipe& recipe, int sampleRate) {
  const int steps = LoopSteps(recipe);
  if (steps == 0 || recipe.tempo <= 0.0f || recipe.stepsPerBeat <= 0) return {};
  // At tempo 120 with 4 steps per beat a step lasts 0.125 s, so 16 steps at 48000 Hz give 96000
  // samples.
  const double stepSeconds = 60.0 / recipe.tempo / recipe.stepsPerBeat;
  const auto length = static_cast<size_t>(std::lround(stepSeconds * steps * sampleRate));
  // Each note in a recipe of its own, laid end to end; the tail past the loop folds back.
  SoundRecipe notes;
  for (const MusicTrack& track : recipe.tracks) {
    if (track.steps.empty()) continue;
    for (int step = 0; step < steps; ++step) {
      const std::optional<float>& note = track.steps[static_cast<size_t>(step) % track.steps.size()];
      if (!note) continue;
      ToneLayer layer = track.instrument;
      layer.delay = static_cast<float>(stepSeconds * step);
      if (*note > 0.0f) {
        // An instrument sweeping from 200 to 100 Hz has the ratio 0.5, so a 440 Hz note falls to
        // 220.
        const float ratio = layer.pitch.x > 0.0f ? layer.pitch.y / layer.pitch.x : 1.0f;
        layer.pitch = {*note, *note * ratio};
      }
      notes.layers.push_back(layer);
    }
  }
  std::vector<float> played = Synthesize(notes, sampleRate);
  std::vector<float> loop(length, 0.0f);
  for (size_t i = 0; i < played.size(); ++i) loop[i % length] += played[i];
  // Synthesize has already clamped its output, but a folded tail adds to the loop's start and can
  // pass 1 again.
  for (float& sample : loop) sample = std::clamp(sample, -1.0f, 1.0f);
  return loop;
}

}  // namespace rs::audio
