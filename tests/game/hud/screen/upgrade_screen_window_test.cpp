// The upgrade screen drawn by the real renderer in a window (a private Xvfb when there is no
// display): open over the level with a slot held and coins in the air, it costs at most 20 draw
// calls more than the level without it.
#include "game/upgrade/screen/upgrade_level.h"

#include "platform/render/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"

namespace game::test {
namespace {

TEST(UpgradeScreenWindow, OpenWithASlotHeldItAddsAtMostTwentyDrawCalls) {
  if (!rs::test::EnsureDisplay()) GTEST_SKIP() << "no display and no Xvfb";
  std::unique_ptr<rs::Window> window =
      rs::Window::Open({.title = "Railshot upgrade screen test", .width = 540, .height = 960, .vsync = false});
  if (!window) GTEST_SKIP() << "no window could be opened on this display";
  auto backend = rs::GlBackend::Create();
  ASSERT_NE(backend, nullptr);
  UpgradeLevel level(500, std::move(backend));
  auto frame = [&] {
    window->PumpEvents(level.world.GetScreen());
    level.Frame();
    window->Present(0);
  };
  const rs::RenderSystem& render = *level.world.FindSystem<rs::RenderSystem>();
  for (int i = 0; i < 30; ++i) frame();
  const uint32_t closed = render.Stats().drawCalls;

  level.Open();
  level.Press(level.Slot(WeaponPartType::LAUNCHER));
  for (int i = 0; i < 80; ++i) frame();  // a third of a second of spending: not yet bought
  ASSERT_GT(level.Flights().activeCount(), 0u) << "coins in the air";
  ASSERT_TRUE(level.Slot(WeaponPartType::LAUNCHER).isExpanded());
  const uint32_t open = render.Stats().drawCalls;
  EXPECT_LE(open, closed + 20) << "closed " << closed << ", open " << open;
  RecordProperty("drawCallsClosed", static_cast<int>(closed));
  RecordProperty("drawCallsOpen", static_cast<int>(open));
  std::printf("draw calls: closed %u, open with a slot held %u\n", closed, open);
}

}  // namespace
}  // namespace game::test
