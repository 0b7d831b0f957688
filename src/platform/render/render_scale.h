#pragma once
// How finely a window's frame is drawn: a scale of the screen's size at which the whole frame,
// the 3D scene and the HUD, is drawn before one copy stretches it onto the screen. A software
// rasteriser or a phone's GPU is bound by the pixels it fills, so drawing fewer holds the frame
// time. Automatic by default: the scale steps down by a fixed step while frames run over the
// target and back up after a spell under it, holding back longer each time a step up proved too
// much, and trusting no frame time just after a step. The HUD has a floor in pixels per point,
// so its text is never coarser than on a plain screen: below it only the scene goes lower. A
// fixed scale (the debug panel's) overrides all of it, HUD included. Only a window run feeds it;
// headless runs and tests draw at the full size.
#include <array>
#include <cstddef>
#include <optional>

namespace rs {

// What the controller aims at and where it stops.
struct RenderScaleSettings {
  float targetMs = 0.0f;  // the frame time to hold; 0: one period of the clock's target rate
  float lowest = 0.25f;   // the scale's bounds, shares of the screen's width and height
  float highest = 1.0f;
  float hudPixelRatio = 1.0f;  // the HUD's floor, pixels per point (0: none)
};

// Shares of the screen's width and height a frame is drawn at.
struct FrameResolution {
  float frame = 1.0f;  // the whole frame, HUD included, before the copy onto the screen
  float scene = 1.0f;  // the screen's 3D cameras; at most `frame`

  bool operator==(const FrameResolution&) const = default;
};

class RenderScale {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kLowestBound = 0.1f;  // no setting goes below
  static constexpr size_t kHistory = 180;      // frames of frame time kept for the graph

  float Scale() const { return _fixed.value_or(_auto); }
  bool IsAutomatic() const { return !_fixed; }
  // A fixed scale (clamped to kLowestBound..1), or automatic again with nullopt.
  void SetFixed(std::optional<float> scale);

  const RenderScaleSettings& Settings() const { return _settings; }
  // Bounds are clamped to kLowestBound..1 and put in order; the scale moves inside them.
  void SetSettings(const RenderScaleSettings& settings);

  // One frame took `seconds` of real time, at a clock aiming at `targetFrameRate` frames a second.
  void Update(float seconds, int targetFrameRate);

  // How a screen of `pixelRatio` pixels per point draws at the current scale.
  FrameResolution ResolutionFor(float pixelRatio) const;

  // Frame times in seconds, oldest first.
  const std::array<float, kHistory>& History() const { return _history; }
  // Index of the oldest entry of History.
  size_t HistoryStart() const { return _next; }

 private:
  void Step(float by);

  RenderScaleSettings _settings;
  std::optional<float> _fixed;
  float _auto = 1.0f;
  float _average = 0.0f;      // of recent frame times, in target frame times
  float _fastSeconds = 0.0f;  // under the target since then
  float _settle = 0.0f;       // seconds before the average is trusted again after a step
  float _holdUp = 2.0f;       // seconds under the target before trying a finer scale
  bool _justRaised = false;
  std::array<float, kHistory> _history{};
  size_t _next = 0;
};

}  // namespace rs
