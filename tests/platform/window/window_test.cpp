// The real window under a display (a private Xvfb when none is set).
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "platform/core/screen.h"
#include "platform/log/log.h"
#include "platform/window/window.h"
#include "test_display.h"

namespace rs {
namespace {

TEST(Window, OpensPortraitWithAGlContextHandsEventsToListenersAndReportsQuit) {
  if (!test::EnsureDisplay()) GTEST_SKIP() << "no display and no Xvfb";
  auto window = Window::Open({.title = "Railshot test", .width = 270, .height = 480, .vsync = false});
  if (!window) GTEST_SKIP() << "no window could be opened on this display";

  EXPECT_GE(epoxy_gl_version(), 33);
  Screen screen;
  window->PumpEvents(screen);
  EXPECT_EQ(screen.width, window->DrawableWidth());
  EXPECT_EQ(screen.height, window->DrawableHeight());
  EXPECT_GT(screen.height, screen.width) << "portrait";
  EXPECT_FLOAT_EQ(screen.pixelRatio, static_cast<float>(screen.width) / 270.0f);

  std::vector<Uint32> first, second;
  window->AddEventListener([&](const SDL_Event& e) { first.push_back(e.type); });
  window->AddEventListener([&](const SDL_Event& e) { second.push_back(e.type); });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  window->PumpEvents(screen);
  EXPECT_NE(std::find(first.begin(), first.end(), static_cast<Uint32>(SDL_USEREVENT)), first.end());
  EXPECT_EQ(first, second) << "every listener sees every event";
  EXPECT_FALSE(window->ShouldClose());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->PumpEvents(screen);
  EXPECT_TRUE(window->ShouldClose());
  window->Present(60);
}

TEST(Window, WithoutADisplayOpeningFailsWithAMessageThatSuggestsHeadless) {
  if (!test::EnsureDisplay()) GTEST_SKIP() << "no display and no Xvfb";
  const std::string saved = std::getenv("DISPLAY");
  setenv("DISPLAY", ":9999", 1);
  log::Capture capture;
  auto window = Window::Open();
  setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_EQ(window, nullptr);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace rs
