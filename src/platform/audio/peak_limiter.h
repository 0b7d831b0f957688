#pragma once
// The master bus's look-ahead peak limiter. Every output sample stays at or under the ceiling,
// and the gain moves smoothly: it starts falling a short look-ahead before a peak arrives and
// reaches the peak's own gain exactly there, then recovers with a slow release. A limiter that
// cuts the gain on the peak sample itself clamps each rising sample in turn to the ceiling,
// which is clipping by another name (flat tops, buzz); this one keeps the wave's shape. The
// price is the look-ahead's delay (1.5 ms).
#include <span>
#include <vector>

namespace rs::audio {

class PeakLimiter {
 public:
  static constexpr float kLookAheadSeconds = 0.0015f;
  static constexpr float kReleaseSeconds = 0.12f;

  PeakLimiter(int sampleRate, float ceiling);

  // Limits interleaved stereo in place; what comes out is delayed by LatencyFrames().
  void Process(std::span<float> stereo);
  int LatencyFrames() const { return _length - 1; }
  // Forgets the frames still in the look-ahead and any gain reduction, as at the start.
  void Reset();
  float Ceiling() const { return _ceiling; }

 private:
  float _ceiling;
  float _release;  // of the way back to full gain each frame
  int _length;     // frames in the look-ahead window
  int _at = 0;
  std::vector<float> _delayed;   // stereo, a ring of `_length` frames
  std::vector<float> _required;  // the gain each frame needs to stay under the ceiling
  std::vector<float> _held;      // the smallest need in reach, eased back up by the release
  double _heldSum = 0.0;
  float _lastHeld = 1.0f;
};

}  // namespace rs::audio
