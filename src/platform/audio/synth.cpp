#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace rs::audio {

namespace {

// A small generator of its own, so noise is the same on every machine and every run.
class Noise {
 public:
  // A state of zero would stay zero under the shifts in Next; the + 1 keeps seed 0 from producing
  // it.
  explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 1u) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t _state;
};

// The correction a band-limited step needs near a jump, as a two-sample polynomial (PolyBLEP):
// `t` is the phase in cycles (0..1) since the last jump, `dt` the phase step per sample; it
// is 0 unless a jump lies within one sample.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The square and the saw jump once or twice a cycle; drawn naively, each jump carries
// harmonics far past the Nyquist frequency, which fold back as inharmonic whistles. The
// PolyBLEP correction rounds each jump off over the two samples around it.
float Oscillator(Wave wave, double phase, double dt, Noise& noise) {
  const double frac = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case Wave::Square: {
      const double half = frac + 0.5 - std::floor(frac + 0.5);
      return static_cast<float>((frac < 0.5 ? 1.0 : -1.0) + PolyBlep(frac, dt) - PolyBlep(half, dt));
    }
    case Wave::Saw:
      return static_cast<float>(2.0 * frac - 1.0 - PolyBlep(frac, dt));
    case Wave::Triangle:
      return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case Wave::Noise:
      return noise.Next();
  }
  return 0.0f;
}

// start * (end / start)^t: a sweep that sounds even to the ear.
float Sweep(glm::vec2 range, float t) {
  // The power form needs both ends positive, so other ranges fall back to a straight line. From
  // 400 to 100, halfway is 200 here but 250 on the line.
  if (range.x <= 0.0f || range.y <= 0.0f) return range.x + (range.y - range.x) * t;
  return range.x * std::pow(range.y / range.x, t);
}

void AddLayer(const ToneLayer& layer, uint32_t seed, int sampleRate, std::vector<float>& out) {
  const auto first = static_cast<size_t>(std::max(0.0f, layer.delay) * static_cast<float>(sampleRate));
  const auto count = static_cast<size_t>(std::max(0.0f, layer.duration) * static_cast<float>(sampleRate));
  if (count == 0) return;
  Noise noise(seed);
  const float rate = static_cast<float>(sampleRate);
  const bool filtered = layer.lowpass.x > 0.0f && layer.lowpass.y > 0.0f;
  double phase = 0.0;
  float filter = 0.0f;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float seconds = static_cast<float>(i) / rate;
    const double dt = std::min(0.5, static_cast<double>(Sweep(layer.pitch, t) / rate));
    phase += dt;
    float sample = Oscillator(layer.wave, phase, dt, noise);
    if (filtered) {
      // One-pole low-pass: the fraction of the way the output moves towards the input.
      const float cutoff = std::min(Sweep(layer.lowpass, t), rate * 0.45f);
      const float k = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / rate);
      filter += (sample - filter) * k;
      sample = filter;
    }
    const float rise = layer.attack > 0.0f ? std::min(1.0f, seconds / layer.attack) : 1.0f;
    const float fall = std::pow(1.0f - t, std::max(0.0f, layer.decay));
    out[first + i] += sample * rise * fall * layer.volume;
  }
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
  float seconds = 0.0f;
  for (const ToneLayer& layer : recipe.layers) seconds = std::max(seconds, layer.delay + layer.duration);
  std::vector<float> out(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate)), 0.0f);
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    AddLayer(recipe.layers[i], static_cast<uint32_t>(i + 1), sampleRate, out);
  for (float& sample : out) sample = std::clamp(sample * recipe.volume, -1.0f, 1.0f);
  return out;
}

}  // namespace rs::audio
