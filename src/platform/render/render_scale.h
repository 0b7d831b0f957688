#pragma once
// How finely a window's frame is drawn. The whole frame, the 3D scene and the HUD, is drawn at
// a reduced resolution before one copy stretches it onto the screen: a software rasteriser or a
// phone's GPU is bound by the pixels it fills, so drawing fewer holds the frame time.
//
// Automatic by default, in pixels per point (a screen's pixel ratio: 3 on a dense phone, 1 on a
// plain screen), so that one level draws as many pixels on any screen and carries over when the
// ratio changes. The level steps down by a fixed factor while frames run over the target, and
// back up after a spell under it, holding back longer each time a step up proved too much, and
// trusting no frame time just after a step (hysteresis, a settle time and fixed steps: no
// swinging). It never goes finer than the screen itself. The HUD has a floor of its own, so its
// text is never coarser than on a plain screen: below it only the scene goes lower. A fixed scale
// (the debug panel's, --render-scale) draws the whole frame, HUD included, at a share of the
// screen instead. Only a window run feeds it; headless runs and tests draw at the full size.
#include <array>
#include <cstddef>
#include <optional>

namespace rs {

// What the controller aims at and where it stops, in pixels per point.
struct RenderScaleLimits {
  float targetMs = 0.0f;       // the frame time to hold; 0: one period of the clock's target rate
  float lowest = 0.5f;         // the scene is never coarser than this
  float highest = 3.0f;        // nor finer (nor finer than the screen)
  float hudPixelRatio = 1.0f;  // the HUD's floor (0: none)
};

// Shares of the screen's width and height a frame is drawn at.
struct FrameResolution {
  float frame = 1.0f;  // the whole frame, HUD included, before the copy onto the screen
  float scene = 1.0f;  // the screen's 3D cameras; at most `frame`

  bool operator==(const FrameResolution&) const = default;
};

class RenderScale {
 public:
  static constexpr float kStep = 1.18920712f;       // 2^(1/4): a step down draws 71 % of the pixels
  static constexpr float kLowestBound = 0.25f;      // pixels per point no setting goes below
  static constexpr float kHighestBound = 8.0f;      // nor above
  static constexpr float kLowestFixedShare = 0.1f;  // of the screen, for a fixed scale
  static constexpr size_t kHistory = 180;           // frames of frame time kept for the graph

  // The automatic level, pixels per point.
  float PixelRatio() const { return _level; }
  bool IsAutomatic() const { return !_fixed; }
  // The fixed share of the screen, if one is set.
  std::optional<float> Fixed() const { return _fixed; }
  // A fixed share (clamped to kLowestFixedShare..1), or automatic again with nullopt.
  void SetFixed(std::optional<float> share);

  const RenderScaleLimits& Limits() const { return _limits; }
  // Bounds are clamped to kLowestBound..kHighestBound and put in order; the level moves inside.
  void SetLimits(const RenderScaleLimits& limits);

  // One frame took `seconds` of real time, at a clock aiming at `targetFrameRate` frames a
  // second, on a screen of `pixelRatio` pixels per point.
  void Update(float seconds, int targetFrameRate, float pixelRatio);

  // How a screen of `pixelRatio` pixels per point draws at the current level.
  FrameResolution ResolutionFor(float pixelRatio) const;

  // Frame times in seconds, oldest first.
  const std::array<float, kHistory>& History() const { return _history; }
  // Index of the oldest entry of History.
  size_t HistoryStart() const { return _next; }

 private:
  // The finest level a screen of this ratio draws at.
  float Top(float pixelRatio) const;
  void Step(int steps, float top);

  RenderScaleLimits _limits;
  std::optional<float> _fixed;
  float _level = RenderScaleLimits{}.highest;
  float _average = 0.0f;      // of recent frame times, in target frame times
  float _fastSeconds = 0.0f;  // under the target since then
  float _settle = 0.0f;       // seconds before the average is trusted again after a step
  float _holdUp = 2.0f;       // seconds under the target before trying a finer level
  bool _justRaised = false;
  std::array<float, kHistory> _history{};
  size_t _next = 0;
};

}  // namespace rs
