#pragma once
// Sound effects made from a short recipe instead of a recording: each layer is one tone or
// noise burst with a pitch sweep, a sharp attack, a decay and an optional sweeping low-pass
// filter; the layers are summed. The same recipe always makes the same samples. The square and
// the saw are band-limited (their jumps rounded off), so high notes do not fold back as whistles.
#include <glm/vec2.hpp>

#include <vector>

namespace rs::audio {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct ToneLayer {
  Wave wave = Wave::Sine;
  float delay = 0.0f;               // seconds of silence before the layer starts
  float duration = 0.1f;            // seconds, attack included
  float attack = 0.002f;            // seconds of the ramp up
  float decay = 2.0f;               // shape of the fall: (1 - t)^decay, higher falls faster
  glm::vec2 pitch{440.0f, 440.0f};  // Hz at the start and at the end (an exponential sweep)
  glm::vec2 lowpass{0.0f, 0.0f};    // filter cut-off in Hz, start and end; 0 leaves it open
  float volume = 1.0f;              // 0..1
};

struct SoundRecipe {
  std::vector<ToneLayer> layers;
  float volume = 1.0f;  // of the whole sound
};

// Mono samples in -1..1 at `sampleRate`, as long as the longest layer.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace rs::audio
