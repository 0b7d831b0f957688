#pragma once
// The debug panel's "Rendering" options of a window run: the frame's render scale (0 lets the
// game choose it to hold the frame time), the automatic resolution's target, its bounds and the
// HUD's floor in pixels per point, and a page graphing the recent frame times with the
// resolution in use.
namespace rs {
class RenderSystem;
namespace debug {
class DebugPanel;
}
}  // namespace rs

namespace app {

void AddRenderOptions(rs::debug::DebugPanel& panel, rs::RenderSystem& render);

}  // namespace app
