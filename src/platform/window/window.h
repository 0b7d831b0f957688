#pragma once
// The desktop window: SDL video, one resizable high-DPI window, an OpenGL 3.3 core context
// (functions loaded by libepoxy), vsync or a limiter at the target frame rate. Each frame the
// loop pumps events (every event goes to the listeners, resizes update the screen size) and
// presents the finished picture. A GPU context that loses its objects (a browser's lost WebGL
// context, once the browser gives it back; a driver reset where SDL reports one) reaches the
// listeners as SDL_RENDER_DEVICE_RESET, for the renderer to rebuild.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rs {

struct Screen;

struct WindowOptions {
  std::string title = "Railshot";
  int width = 540;  // window points, portrait
  int height = 960;
  bool vsync = true;
  bool visible = true;
};

class Window {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;

  // Null, with a logged error that suggests --headless, when no display or no GL 3.3 context
  // can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Listeners get every event in the order they were added (input, ImGui).
  void AddEventListener(EventListener listener);

  // Hands every pending event to the listeners, notes quit requests and writes the game's view
  // of the drawable (physical pixels) and the pixel ratio into `screen`: on the desktop a window
  // wider than tall shows the upright game between bars (UprightView).
  void PumpEvents(Screen& screen);
  bool ShouldClose() const { return _shouldClose; }
  void RequestClose() { _shouldClose = true; }

  // Shows the back buffer. Without vsync it waits out the rest of the frame at the target rate.
  void Present(int targetFrameRate);

  int DrawableWidth() const;
  int DrawableHeight() const;
  // In a browser the canvas holds the window's pixels and the page shows it at its CSS size, so
  // a frame drawn at a reduced resolution goes into a canvas this many pixels big, and the
  // browser's compositor, which copies the canvas onto the page anyway, stretches it: true. On
  // the desktop the drawable is the window's own size: false, and the renderer copies a reduced
  // frame onto it itself. The game's screen keeps the drawable's size either way.
  bool SizeFramebuffer(int width, int height);
  bool HasVsync() const { return _vsync; }
  // True while the browser has taken the WebGL context away: nothing can be drawn until it
  // comes back. Always false on the desktop, where SDL reports only the reset afterwards.
  bool DeviceLost() const { return _deviceLost; }
  SDL_Window* NativeWindow() const { return _window; }
  SDL_GLContext GlContext() const { return _context; }

 private:
  Window() = default;
  void WatchDevice();

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  std::vector<EventListener> _listeners;
  bool _vsync = false;
  bool _shouldClose = false;
  bool _deviceLost = false;
  bool _deviceRestored = false;  // reported to the listeners on the next PumpEvents
  uint64_t _lastPresent = 0;
};

}  // namespace rs
