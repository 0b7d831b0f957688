#pragma once
// How finely the 3D scene is drawn: a scale of the window's size (0.5 to 1) for the scene's
// pixels, which the backend stretches onto the window before the UI is drawn at full size. A
// software rasteriser or a phone's GPU is bound by the pixels it fills, so drawing fewer holds
// the frame rate. Automatic by default: the scale steps down while frames run long, and steps
// back up after a spell at full rate, holding back longer each time a step up proved too much.
// A fixed scale (the debug panel's) overrides it.
#include <array>
#include <cstddef>
#include <optional>

namespace rs {

class RenderScale {
 public:
  static constexpr float kMin = 0.5f;
  static constexpr float kStep = 0.1f;
  static constexpr size_t kHistory = 180;  // frames of frame time kept for the graph

  float Scale() const { return _fixed.value_or(_auto); }
  bool IsAutomatic() const { return !_fixed; }
  // A fixed scale (clamped to kMin..1), or automatic again with nullopt.
  void SetFixed(std::optional<float> scale);

  // One frame took `seconds` of real time, aiming at `targetFrameRate` frames a second.
  void Update(float seconds, int targetFrameRate);

  // Frame times in seconds, oldest first.
  const std::array<float, kHistory>& History() const { return _history; }
  // Index of the oldest entry of History.
  size_t HistoryStart() const { return _next; }

 private:
  void Step(float by);

  std::optional<float> _fixed;
  float _auto = 1.0f;
  float _average = 0.0f;      // of recent frame times, in periods of the target rate
  float _fastSeconds = 0.0f;  // at full rate since then
  float _settle = 0.0f;       // seconds before the average is trusted again after a step
  float _holdUp = 2.0f;       // seconds at full rate before trying a finer scale
  bool _justRaised = false;
  std::array<float, kHistory> _history{};
  size_t _next = 0;
};

}  // namespace rs
