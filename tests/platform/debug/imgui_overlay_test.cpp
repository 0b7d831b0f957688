#include <gtest/gtest.h>

#include "platform/debug/imgui_overlay.h"

#include <SDL2/SDL.h>

#include "platform/window/test_display.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rs::debug {
namespace {

// A hidden OpenGL 3.3 core window, or a skip when this machine has no display (a failure in CI).
// The GL driver keeps allocations of its own past shutdown; the leak checker is not pointed at them.
class GlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    RS_NEED_DISPLAY(test::EnsureDisplay(), "no display and no Xvfb");
    RS_NEED_DISPLAY(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "no display: " << SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    _window = SDL_CreateWindow("overlay", 0, 0, 270, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    RS_NEED_DISPLAY(_context, "no OpenGL 3.3 context: " << SDL_GetError());
  }
  void TearDown() override {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(GlWindow, F1TogglesThePanelAndTheOverlayDrawsIt) {
  DebugPanel panel;
  panel.SetEnabled(true);
  int pageDraws = 0;
  panel.AddPage("Mediation debugger", [&] { ++pageDraws; });
  panel.OpenPage("Mediation debugger");
  auto overlay = ImGuiOverlay::Create(_window, _context, panel);
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(ImGuiOverlay::Create(_window, _context, panel));  // one at a time

  overlay->Draw();
  EXPECT_EQ(pageDraws, 0);
  overlay->Handle(Key(SDLK_F1));
  EXPECT_TRUE(panel.IsOpen());
  overlay->Draw();
  EXPECT_EQ(pageDraws, 1);
  overlay->Handle(Key(SDLK_F1));
  EXPECT_FALSE(panel.IsOpen());

  panel.SetEnabled(false);  // a release build without --debug
  overlay->Handle(Key(SDLK_F1));
  EXPECT_FALSE(panel.IsOpen());
}

// A tap on the panel, with no hover before it as on a touch screen, must not fire the gun.
TEST_F(GlWindow, APressOnThePanelAndItsReleaseAreTheOverlaysAndOthersTheGames) {
  DebugPanel panel;
  panel.SetEnabled(true);
  panel.AddAction("SwitchLevel", "", [] {});
  auto overlay = ImGuiOverlay::Create(_window, _context, panel);
  ASSERT_TRUE(overlay);
  panel.Open();
  overlay->Draw();
  ASSERT_TRUE(panel.Covers(70, 70)) << "the panel opens at ImGui's first-use spot, (60, 60)";
  ASSERT_FALSE(panel.Covers(10, 400));

  EXPECT_TRUE(overlay->Captures(Mouse(SDL_MOUSEBUTTONDOWN, 70, 70)));
  EXPECT_TRUE(overlay->Captures(Mouse(SDL_MOUSEBUTTONUP, 10, 400)));  // released off it: still the panel's
  EXPECT_FALSE(overlay->Captures(Mouse(SDL_MOUSEBUTTONDOWN, 10, 400)));
  EXPECT_FALSE(overlay->Captures(Mouse(SDL_MOUSEBUTTONUP, 10, 400)));
}

}  // namespace
}  // namespace rs::debug
