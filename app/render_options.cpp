/*
 * Connects the debug panel to the live render scale. Each option is a pair of callbacks that read
 * and write the scale as whole numbers, converting units on the way, so the panel holds no copy of
 * the settings. The callbacks and the graph page keep references to the scale and the render
 * system, which must therefore outlive their use by the panel.
 */
#include "app/render_options.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <imgui.h>

#include "platform/debug/debug_panel.h"
#include "platform/render/render_system.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page caps the pixel ratio the game's canvas is sized by (app/web/shell.html).
// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, railshot_pixel_ratio_cap_percent, (), {
  return Module.railshotPixelRatioCap ? Math.round(Module.railshotPixelRatioCap * 100) : 0;
})
EM_JS(void, railshot_set_pixel_ratio_cap_percent, (int percent), {
  if (Module.railshotSetPixelRatioCap) Module.railshotSetPixelRatioCap(percent / 100);
})
// clang-format on
#endif

namespace app {

namespace {

// Rounds instead of cutting off, so a share of 0.7499 shows as 75 and not 74.
int Percent(float share) { return static_cast<int>(std::lround(share * 100.0f)); }

// One of the resolution's limits as a whole number on the panel.
void AddLimit(rs::debug::DebugPanel& panel, rs::RenderScale& scale, std::string name,
              float rs::RenderScaleLimits::*field, float unit, rs::debug::IntRange range) {
  // `unit` is what one step on the panel is worth in the field. With 0.01, a limit of 1.5 shows as
  // 150 and entering 200 stores 2.0; with 1.0 the number is the same on both sides.
  panel.AddProperty(
      std::move(name), "Rendering",
      [&scale, field, unit] { return static_cast<int>(std::lround(scale.Limits().*field / unit)); },
      [&scale, field, unit](int value) {
        // The limits are set as a whole, so the current ones are copied and a single field
        // changed; the others keep the values they have at that moment.
        rs::RenderScaleLimits limits = scale.Limits();
        limits.*field = static_cast<float>(value) * unit;
        scale.SetLimits(limits);
      },
      nullptr, range);
}

}  // namespace

void AddRenderOptions(rs::debug::DebugPanel& panel, rs::RenderSystem& render) {
  rs::RenderScale& scale = render.Scale();
  panel.AddProperty(
      "Render scale % (0 auto)", "Rendering", [&scale] { return Percent(scale.Fixed().value_or(0.0f)); },
      [&scale](int percent) {
        // 0 clears the fixed scale, which the getter shows as 0 again through value_or; 75 fixes
        // it at 0.75.
        scale.SetFixed(percent <= 0 ? std::nullopt : std::optional<float>(static_cast<float>(percent) / 100.0f));
      },
      nullptr, rs::debug::IntRange{0, 100});
  AddLimit(panel, scale, "Frame time target ms (0 rate)", &rs::RenderScaleLimits::targetMs, 1.0f, {0, 100});
  // The range is in hundredths, so 25 to 800 means 0.25 to 8 pixels per point.
  AddLimit(panel, scale, "Lowest pixels per point %", &rs::RenderScaleLimits::lowest, 0.01f, {25, 800});
  AddLimit(panel, scale, "Highest pixels per point %", &rs::RenderScaleLimits::highest, 0.01f, {25, 800});
  AddLimit(panel, scale, "HUD pixels per point %", &rs::RenderScaleLimits::hudPixelRatio, 0.01f, {0, 800});
#ifdef __EMSCRIPTEN__
  // The cap belongs to the page, not to the render scale, and crosses to JavaScript as a whole
  // percentage: 150 sets a ratio of 1.5. A page that has no cap reads as 0.
  panel.AddProperty(
      "Pixel ratio cap %", "Rendering", [] { return railshot_pixel_ratio_cap_percent(); },
      [](int percent) { railshot_set_pixel_ratio_cap_percent(percent); }, nullptr, rs::debug::IntRange{100, 400});
#endif
  panel.AddPage("Frame time", [&scale, &render] {
    std::array<float, rs::RenderScale::kHistory> ms{};
    const auto& history = scale.History();
    float sum = 0.0f;
    for (size_t i = 0; i < ms.size(); ++i) {
      // The history is a ring, so reading begins at HistoryStart and wraps round: with four slots
      // and a start of 3 the order is 3, 0, 1, 2. The factor turns seconds into milliseconds.
      ms[i] = history[(scale.HistoryStart() + i) % ms.size()] * 1000.0f;
      sum += ms[i];
    }
    const float average = sum / static_cast<float>(ms.size());
    const rs::FrameResolution& drawn = render.Resolution();
    // An average of 20 ms reads as 50 fps; an average of 0 shows 0 fps instead of dividing by
    // zero.
    ImGui::Text("%.1f ms a frame (%.0f fps); frame at %d %%, scene at %d %% (%s, %.2f pixels a point)", average,
                average > 0.0f ? 1000.0f / average : 0.0f, Percent(drawn.frame), Percent(drawn.scene),
                scale.IsAutomatic() ? "automatic" : "fixed", scale.PixelRatio());
    // The fixed scale of 0 to 50 ms keeps the graph's height comparable from one moment to the
    // next; longer frames are drawn at the top edge.
    ImGui::PlotLines("##frames", ms.data(), static_cast<int>(ms.size()), 0, "frame time, ms", 0.0f, 50.0f,
                     ImVec2(360.0f, 90.0f));
  });
}

}  // namespace app
