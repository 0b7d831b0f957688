#include "platform/window/window.h"

#include "platform/gl/gl.h"

#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "platform/core/screen.h"
#include "platform/log/log.h"

#ifdef __EMSCRIPTEN__
// A restored WebGL context has none of its extensions turned on: emscripten's GL layer turns on
// again the ones it turned on when the context was made.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, railshot_reenable_gl_extensions, (), {
  const context = GL.currentContext;
  if (!context) return;
  context.initExtensionsDone = false;
  GL.initExtensions(context);
})
// clang-format on
#endif

namespace rs {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kCanvas = "#canvas";
#endif

// SDL video is started by the first window and stopped with the last.
int gVideoUsers = 0;

// Raises the count only on success, so a caller that gets false must not call StopVideo.
bool StartVideo() {
  if (gVideoUsers == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log::Error("Cannot open a window: {}. Run with --headless where there is no display.", SDL_GetError());
      return false;
    }
    // Without a display SDL falls back to drivers that show nothing; that is no window for a
    // player, unless someone asked for such a driver on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !std::getenv("SDL_VIDEODRIVER")) {
      log::Error("Cannot open a window: no display found. Run with --headless where there is no display.");
      // The count is still 0 here. StopVideo would take it to -1 and leave video running, so the
      // subsystem is closed directly.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
  }
  ++gVideoUsers;
  return true;
}

void StopVideo() {
  if (--gVideoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (!StartVideo()) return nullptr;
  std::unique_ptr<Window> window(new Window());

#ifdef __EMSCRIPTEN__
  // WebGL 2, which the browser offers as OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  const char* contextName = "WebGL 2";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  const char* contextName = "OpenGL 3.3 core";
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->_window) {
    log::Error("Cannot open a window: {}. Run with --headless where there is no display.", SDL_GetError());
    StopVideo();
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    log::Error("Cannot create an {} context: {}. Run with --headless where there is no GPU driver.", contextName,
               SDL_GetError());
    SDL_DestroyWindow(window->_window);
    window->_window = nullptr;
    StopVideo();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
#ifdef __EMSCRIPTEN__
  window->_vsync = true;  // the browser calls each frame at the display's refresh
#else
  window->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
#endif
  log::Info("Window {}x{} points, {}x{} pixels, OpenGL {}", options.width, options.height, window->DrawableWidth(),
            window->DrawableHeight(), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  window->_lastPresent = SDL_GetPerformanceCounter();
  window->WatchDevice();
  return window;
}

void Window::WatchDevice() {
#ifdef __EMSCRIPTEN__
  // The browser gives a lost context back only to a page that prevents the loss's default, which
  // returning true does.
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* self) -> EM_BOOL {
    log::Info("The browser took the WebGL context away: the game pauses until it comes back");
    static_cast<Window*>(self)->_deviceLost = true;
    return EM_TRUE;
  });
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* self) -> EM_BOOL {
    log::Info("The browser gave the WebGL context back");
    railshot_reenable_gl_extensions();
    auto* window = static_cast<Window*>(self);
    window->_deviceLost = false;
    window->_deviceRestored = true;
    return EM_TRUE;
  });
#endif
}

Window::~Window() {
#ifdef __EMSCRIPTEN__
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
#endif
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) {
    SDL_DestroyWindow(_window);
    StopVideo();
  }
}

void Window::AddEventListener(EventListener listener) { _listeners.push_back(std::move(listener)); }

void Window::PumpEvents(Screen& screen) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) _shouldClose = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) _shouldClose = true;
    for (const auto& listener : _listeners) listener(event);
  }
  if (_deviceRestored) {
    _deviceRestored = false;
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    for (const auto& listener : _listeners) listener(reset);
  }
  const int width = DrawableWidth();
  int points = 0;
  SDL_GetWindowSize(_window, &points, nullptr);
  const float ratio = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
#ifdef __EMSCRIPTEN__
  // The page keeps the canvas upright itself, and covers a sideways phone with its own card.
  screen = Screen{width, DrawableHeight(), ratio};
#else
  screen = UprightView(width, DrawableHeight(), ratio);
#endif
}

void Window::Present(int targetFrameRate) {
  SDL_GL_SwapWindow(_window);
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  if (!_vsync && targetFrameRate > 0) {
    const uint64_t frameTicks = frequency / static_cast<uint64_t>(targetFrameRate);
    // Deadlines are chained from one to the next, so small delays do not add up. At 60 frames per
    // second a frame that ends 5 ms late leaves about 11.7 ms for the next one; a frame more than
    // 16.7 ms late starts the count again from now.
    const uint64_t due = _lastPresent + frameTicks;
    uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) {
      // Rounds down to whole milliseconds: with 5.7 ms left it asks for 5.
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
      now = SDL_GetPerformanceCounter();
    }
    // A long frame does not make the next ones rush to catch up.
    _lastPresent = now > due + frameTicks ? now : due;
    return;
  }
  _lastPresent = SDL_GetPerformanceCounter();
}

bool Window::SizeFramebuffer([[maybe_unused]] int width, [[maybe_unused]] int height) {
#ifdef __EMSCRIPTEN__
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  if (w != width || h != height) emscripten_set_canvas_element_size(kCanvas, width, height);
  return true;
#else
  return false;
#endif
}

int Window::DrawableWidth() const {
  int w = 0;
  SDL_GL_GetDrawableSize(_window, &w, nullptr);
  return w;
}

int Window::DrawableHeight() const {
  int h = 0;
  SDL_GL_GetDrawableSize(_window, nullptr, &h);
  return h;
}

}  // namespace rs
