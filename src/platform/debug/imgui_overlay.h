#pragma once
// Dear ImGui on top of the game's frame, for the debug options panel: ImGui's SDL and OpenGL 3
// backends, F1 to open and close the panel. The window hands every event to Handle(); the
// renderer's overlay hook calls Draw() after the UI is drawn.
#include "platform/debug/debug_panel.h"

#include <SDL2/SDL_events.h>

#include <memory>

struct SDL_Window;

namespace rs::debug {

class ImGuiOverlay {
 public:
  // Null, with a logged error, when the backends cannot start on this window and context.
  // One overlay at a time.
  static std::unique_ptr<ImGuiOverlay> Create(SDL_Window* window, void* glContext, DebugPanel& panel);
  ~ImGuiOverlay();
  ImGuiOverlay(const ImGuiOverlay&) = delete;
  ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

  void Handle(const SDL_Event& event);
  // True for a press that lands on a window of the panel, and for the moves and the release
  // that follow it: the game should not see them as a tap.
  bool Captures(const SDL_Event& event);
  void Draw();
  // The GPU context lost every object: ImGui's shaders, buffers and font texture are made anew.
  // Call before the game's renderer rebuilds, while the new context holds nothing of its own.
  void RebuildDevice();

 private:
  explicit ImGuiOverlay(DebugPanel& panel) : _panel(panel) {}

  DebugPanel& _panel;  // a world system: lives as long as the world the app keeps around us
  bool _sdlBackend = false;
  bool _glBackend = false;
  bool _pressOnPanel = false;
};

}  // namespace rs::debug
