#pragma once
// The debug panel's "Rendering" options of a window run: the 3D scene's render scale (0 lets
// the game choose it to hold the frame rate) and a page graphing the recent frame times with
// the scale in use.
namespace rs {
class RenderSystem;
namespace debug {
class DebugPanel;
}
}  // namespace rs

namespace app {

void AddRenderOptions(rs::debug::DebugPanel& panel, rs::RenderSystem& render);

}  // namespace app
