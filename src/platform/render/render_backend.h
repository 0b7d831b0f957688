#pragma once
// Where prepared passes turn into pixels: OpenGL in a window, nothing at all in headless runs.
// The render system prepares the same passes for both, so what the game computes from cameras
// never depends on the backend.
#include <cstddef>
#include <cstdint>

#include "platform/core/screen.h"
#include "platform/image/draw_list.h"
#include "platform/image/image.h"
#include "platform/render/render_scale.h"

namespace rs {

using UiDrawList = ui::DrawList;

struct CameraPass;
struct RenderEnvironment;

struct RenderStats {
  uint32_t drawCalls = 0;
  uint32_t cameras = 0;
  uint32_t meshInstances = 0;
  uint32_t quads = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Starts a frame for this screen (the game's view, placed in its window); resets the stats.
  virtual void BeginFrame(const Screen& screen) = 0;
  virtual void DrawCamera(const CameraPass& pass, const RenderEnvironment& environment) = 0;
  // Every camera of the frame is drawn: a scene drawn below the frame's scale goes onto the frame.
  virtual void EndScene() {}
  // The shares of the screen's width and height this frame fills with pixels: the whole frame,
  // and the cameras that draw to the screen; render textures keep their own size.
  virtual void SetResolution(const FrameResolution&) {}
  // Draws the 2D list over everything (top-left origin, y down, screen pixels).
  virtual void DrawUi(const UiDrawList& list) = 0;
  // The frame's scene and HUD are drawn: a frame drawn at a reduced scale is stretched onto the
  // screen, where what follows (the debug overlay) draws at full size.
  virtual void EndFrame() {}
  // The finished window, bars included, top row first; false when there is no picture (headless).
  virtual bool ReadScreen(Image& out) = 0;
  virtual bool IsHeadless() const = 0;
  // The GPU lost every object it held (a browser's lost WebGL context, a driver reset): builds
  // what the backend needs anew in the current context. The game's meshes, images, fonts and
  // render textures are uploaded again as they are next drawn. False, with a logged error, when
  // the new context cannot run the backend.
  virtual bool RebuildDevice() { return true; }
  const RenderStats& Stats() const { return _stats; }

 protected:
  RenderStats _stats;
};

// Headless: counts what a real backend would draw and draws nothing.
class NullBackend final : public RenderBackend {
 public:
  void BeginFrame(const Screen&) override { _stats = {}; }
  void DrawCamera(const CameraPass& pass, const RenderEnvironment& environment) override;
  void DrawUi(const UiDrawList& list) override { _stats.drawCalls += static_cast<uint32_t>(list.commands.size()); }
  bool ReadScreen(Image&) override { return false; }
  bool IsHeadless() const override { return true; }
};

}  // namespace rs
