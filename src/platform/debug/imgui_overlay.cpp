#include "platform/debug/imgui_overlay.h"

#include "platform/log/log.h"
#include "platform/render/gl.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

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

void ImGuiOverlay::Handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F1) _panel.Toggle();
}

bool ImGuiOverlay::Captures(const SDL_Event& event) const {
  const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
  return press && ImGui::GetIO().WantCaptureMouse;
}

void ImGuiOverlay::Draw() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  _panel.Draw();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace rs::debug
