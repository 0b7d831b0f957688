#include "platform/debug/imgui_overlay.h"

#include "platform/gl/gl.h"
#include "platform/log/log.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace rs::debug {

std::unique_ptr<ImGuiOverlay> ImGuiOverlay::Create(SDL_Window* window, void* glContext, DebugPanel& panel) {
  if (ImGui::GetCurrentContext()) {
    log::Error("Debug overlay: an ImGui overlay is already running");
    return nullptr;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside the executable
  ImGui::StyleColorsDark();
  std::unique_ptr<ImGuiOverlay> overlay(new ImGuiOverlay(panel));
  overlay->_sdlBackend = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  overlay->_glBackend = overlay->_sdlBackend && ImGui_ImplOpenGL3_Init(rs::gl::kShaderVersion);
  if (!overlay->_glBackend) {
    log::Error("Debug overlay: ImGui could not start on this window; the debug panel is off");
    return nullptr;  // the destructor shuts down what did start
  }
  return overlay;
}

ImGuiOverlay::~ImGuiOverlay() {
  if (_glBackend) ImGui_ImplOpenGL3_Shutdown();
  if (_sdlBackend) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiOverlay::RebuildDevice() {
  if (!_glBackend) return;
  ImGui_ImplOpenGL3_DestroyDeviceObjects();
  ImGui_ImplOpenGL3_CreateDeviceObjects();
}

void ImGuiOverlay::Handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F1 && _panel.IsEnabled())
    _panel.Toggle();
}

bool ImGuiOverlay::Captures(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: {
      // A tap lands without the pointer having hovered first, so ImGui's own "wants the mouse"
      // is not enough: the press is tested against the panel's windows as last drawn.
      const ImVec2 display = ImGui::GetIO().DisplaySize;
      const bool finger = event.type == SDL_FINGERDOWN;
      const float x = finger ? event.tfinger.x * display.x : static_cast<float>(event.button.x);
      const float y = finger ? event.tfinger.y * display.y : static_cast<float>(event.button.y);
      _pressOnPanel = ImGui::GetIO().WantCaptureMouse || _panel.Covers(x, y);
      return _pressOnPanel;
    }
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
      return _pressOnPanel;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: {
      // The release of a press the panel took is the panel's too.
      const bool taken = _pressOnPanel;
      _pressOnPanel = false;
      return taken;
    }
    default:
      return false;
  }
}

void ImGuiOverlay::Draw() {
  // A player's build never shows the panel: no ImGui frame, and no GL objects made for one.
  if (!_panel.IsEnabled()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
#ifdef __EMSCRIPTEN__
  // A frame drawn at a reduced resolution leaves the canvas smaller than the window's drawable
  // (the page stretches it): the panel is drawn into the pixels the canvas has.
  int width = 0, height = 0;
  ImGuiIO& io = ImGui::GetIO();
  if (emscripten_webgl_get_drawing_buffer_size(emscripten_webgl_get_current_context(), &width, &height) ==
          EMSCRIPTEN_RESULT_SUCCESS &&
      io.DisplaySize.x > 0.0f && io.DisplaySize.y > 0.0f)
    io.DisplayFramebufferScale =
        ImVec2(static_cast<float>(width) / io.DisplaySize.x, static_cast<float>(height) / io.DisplaySize.y);
#endif
  ImGui::NewFrame();
  _panel.Draw();
  ImGui::Render();
  // ImGui's GL backend reads back a dozen pieces of GL state before it draws, even nothing; in a
  // browser each read waits for the GPU to finish the frame so far, most of a frame's time on the
  // page's main thread. With the panel closed there is nothing to draw.
  ImDrawData* drawn = ImGui::GetDrawData();
  if (drawn && drawn->TotalVtxCount > 0) ImGui_ImplOpenGL3_RenderDrawData(drawn);
}

}  // namespace rs::debug
