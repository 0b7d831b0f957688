// The real window under a display (a private Xvfb when none is set).
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "platform/core/screen.h"
#include "platform/log/log.h"
#include "platform/window/window.h"
#include "test_display.h"

namespace rs {
namespace {

TEST(Window, OpensPortraitWithAGlContextAndHandsEventsToListeners) {
  // Has to come before the window opens, because it may start the server and set DISPLAY. The
  // macro returns from the test, so it works only directly in the test body.
  RS_NEED_DISPLAY(test::EnsureDisplay(), "no display and no Xvfb");
  auto window = Window::Open({.title = "Railshot test", .width = 270, .height = 480, .vsync = false});
  RS_NEED_DISPLAY(window, "no window could be opened on this display");

  // epoxy reports the version as ten times the major number plus the minor, so 33 means OpenGL
  // 3.3.
  EXPECT_GE(epoxy_gl_version(), 33);
  Screen screen;
  window->PumpEvents(screen);
  EXPECT_EQ(screen.width, window->DrawableWidth());
  EXPECT_EQ(screen.height, window->DrawableHeight());
  EXPECT_GT(screen.height, screen.width) << "portrait";
  // Drawable pixels per unit of window width: a drawable 540 wide for a window of 270 gives 2.
  EXPECT_FLOAT_EQ(screen.pixelRatio, static_cast<float>(screen.width) / 270.0f);

  std::vector<Uint32> first, second;
  window->AddEventListener([&](const SDL_Event& e) { first.push_back(e.type); });
  window->AddEventListener([&](const SDL_Event& e) { second.push_back(e.type); });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  window->PumpEvents(screen);
  // Searched for and not compared by position, since the window system may queue events of its
  // own.
  EXPECT_NE(std::find(first.begin(), first.end(), static_cast<Uint32>(SDL_USEREVENT)), first.end());
  EXPECT_EQ(first, second) << "every listener sees every event";
  EXPECT_FALSE(window->ShouldClose());
  window->Present(60);
}

TEST(Window, QuittingAndClosingTheWindowBothEndTheRun) {
  RS_NEED_DISPLAY(test::EnsureDisplay(), "no display and no Xvfb");
  struct Case {
    const char* name;
    SDL_Event event;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // Taken by value because the window id is filled in below. Each case opens a new window, so the
  // first one's close request cannot carry over.
  for (Case c : {Case{"quit", quit}, Case{"window close", close}}) {
    SCOPED_TRACE(c.name);
    auto window = Window::Open({.title = "Railshot test", .width = 270, .height = 480, .vsync = false});
    RS_NEED_DISPLAY(window, "no window could be opened on this display");
    Screen screen;
    window->PumpEvents(screen);
    ASSERT_FALSE(window->ShouldClose());
    // A close event must name its window, and the id exists only once the window is open. A quit
    // event names none.
    if (c.event.type == SDL_WINDOWEVENT) c.event.window.windowID = SDL_GetWindowID(window->NativeWindow());
    SDL_PushEvent(&c.event);
    window->PumpEvents(screen);
    EXPECT_TRUE(window->ShouldClose());
  }
}

TEST(Window, WithoutADisplayOpeningFailsWithAMessageThatSuggestsHeadless) {
  RS_NEED_DISPLAY(test::EnsureDisplay(), "no display and no Xvfb");
  // DISPLAY is set whenever EnsureDisplay succeeds, so the result is not null here. It is copied
  // because setenv may invalidate the pointer.
  const std::string saved = std::getenv("DISPLAY");
  setenv("DISPLAY", ":9999", 1);
  log::Capture capture;
  auto window = Window::Open();
  // Restored before the checks, since a failing ASSERT returns at once and would leave later tests
  // with the bad display.
  setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_EQ(window, nullptr);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace rs
