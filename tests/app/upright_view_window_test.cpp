// A window of any shape shows the upright game: a landscape window draws it in a centred view of
// its height between black bars, and a click where a button is drawn presses that button. A real
// window and renderer (a private Xvfb when there is no display).
#include <gtest/gtest.h>

#include <memory>

#include "game/composition/runtime_systems.h"
#include "platform/core/screen.h"
#include "platform/files/temp_folder.h"
#include "platform/input/sdl_input_source.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"
#include "support/png_reader.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kButton = 40.0f;  // pixels a side, in the view's top-right corner

// SDL gives mouse positions in window points, while the test works in drawable pixels, so the
// pixel is divided by the ratio: at a ratio of 2, pixel 460 becomes point 230. The cast drops any
// fraction.
SDL_Event Click(Uint32 type, glm::vec2 windowPixel, float pixelRatio) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(windowPixel.x / pixelRatio);
  e.button.y = static_cast<int>(windowPixel.y / pixelRatio);
  return e;
}

// Each shape gets its own window and world. One point, the button's centre, serves both for the
// pixel check and for the click, so a view that is drawn in one place and takes input in another
// fails here.
TEST(UprightViewWindow, EveryWindowShapeDrawsTheUprightViewAndAClickOnAButtonPressesIt) {
  RS_NEED_DISPLAY(rs::test::EnsureDisplay(), "no display and no Xvfb");
  struct Case {
    const char* name;
    int width, height;  // window points
    bool bars;
  };
  // Bars are expected only where the window is wider than it is high; the square one, like the
  // portrait one, must start at column 0.
  for (const Case& c : {Case{"portrait", 270, 480, false}, Case{"square", 400, 400, false},
                        Case{"landscape", 480, 270, true}, Case{"wide", 800, 300, true}}) {
    SCOPED_TRACE(c.name);
    auto window =
        rs::Window::Open({.title = "Railshot upright test", .width = c.width, .height = c.height, .vsync = false});
    RS_NEED_DISPLAY(window, "no window could be opened on this display");
    rs::World world;
    auto pointer = std::make_shared<rs::input::SdlInputSource>();
    game::AddRuntimeSystems(world, {pointer, rs::GlBackend::Create(), nullptr, nullptr});
    // The screen is copied only after PumpEvents has been handed the world's own, so the values
    // compared below are those of this window.
    window->PumpEvents(world.GetScreen());
    const rs::Screen screen = world.GetScreen();
    const rs::Screen expected = rs::UprightView(window->DrawableWidth(), window->DrawableHeight(), screen.pixelRatio);
    ASSERT_EQ(screen.width, expected.width);
    ASSERT_EQ(screen.left, expected.left);
    ASSERT_EQ(c.bars, screen.left > 0);

    rs::SceneObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<rs::ui::Canvas>().scaleMode = rs::ui::CanvasScaleMode::ConstantPixelSize;
    rs::SceneObject& buttonObject = world.CreateObject("Button", &canvasObject.GetTransform());
    rs::ui::UiRect& rect = buttonObject.AddComponent<rs::ui::UiRect>();
    // Anchor and pivot both at (1, 1) pin the button's top-right corner to the canvas's. The
    // constant pixel size set above keeps its side at 40 pixels whatever the window.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({kButton, kButton});
    buttonObject.AddComponent<rs::ui::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    int clicks = 0;
    buttonObject.AddComponent<rs::ui::Button>().onClick.Subscribe(&world, nullptr, [&clicks] { ++clicks; });

    rs::testing::TempFolder folder;
    const std::string path = (folder / "shot.png").string();
    // Asked for before the frame, because the picture is taken from a frame drawn afterwards; the
    // file is read only once that frame is done.
    world.System<rs::RenderSystem>().CaptureScreenshot(path);
    world.Frame(kFrame);
    window->Present(0);
    const rs::Image shot = rs::testing::ReadPng(path);
    // Half a button in from the view's right edge and down from its top: with left 0 and width 270
    // this is (250, 20).
    ASSERT_EQ(shot.Width(), window->DrawableWidth()) << "the whole window, bars and all";
    // Where the button is drawn, in window pixels from the top-left corner.
    const glm::vec2 centre{static_cast<float>(screen.left + screen.width) - kButton / 2, kButton / 2};
    const rs::Rgba8 drawn = shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(drawn.r, 200);
    EXPECT_LT(drawn.g, 50);
    if (c.bars) {
      // The first and last column of each bar, so a view one pixel too wide or off centre shows
      // up.
      for (int x : {0, screen.left - 1, screen.left + screen.width, shot.Width() - 1}) {
        const rs::Rgba8 bar = shot.At(x, shot.Height() / 2);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "bar at x " << x;
      }
      // One button width right of the centre is 20 pixels beyond the view's right edge, hence
      // inside the bar.
      const rs::Rgba8 beside = shot.At(static_cast<int>(centre.x) + kButton, static_cast<int>(centre.y));
      EXPECT_LT(beside.r, 50) << "the bar right of the button is not the button";
    }

    // Press and release go in on separate frames, as from a real mouse. The further frame after
    // the release would also reveal a click counted twice.
    pointer->Handle(Click(SDL_MOUSEBUTTONDOWN, centre, screen.pixelRatio));
    world.Frame(kFrame);
    pointer->Handle(Click(SDL_MOUSEBUTTONUP, centre, screen.pixelRatio));
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(clicks, 1) << "a click at the drawn button's centre presses it";
  }
}

}  // namespace
}  // namespace app
