/*
 * Checks that AddRuntimeSystems fills a world well enough to run frames headless, and that
 * RequireRuntimeSystems lets such a world through but ends the process when the tweens are
 * missing. Each test builds its own world. A passing check shows itself by the test simply going
 * on; the failing one runs in a child process whose error output is matched.
 */
#include "game/composition/runtime_systems.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/debug/debug_panel.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace game {
namespace {

TEST(RuntimeSystems, AHeadlessWorldRunsWithEverySystemInPlace) {
  rs::World world;
  AddRuntimeSystems(world);
  EXPECT_NE(world.FindSystem<rs::input::InputSystem>(), nullptr);
  EXPECT_NE(world.FindSystem<rs::ui::UiSystem>(), nullptr);
  ASSERT_NE(world.FindSystem<rs::RenderSystem>(), nullptr);
  // The frame count starts at 0 and goes up once per Frame, so ten steps give exactly 10.
  for (int i = 0; i < 10; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_EQ(world.GetClock().FrameCount(), 10u);
}

TEST(RuntimeSystems, AWorldWithThemAllPassesTheSetUpCheck) {
  rs::World world;
  AddRuntimeSystems(world);
  RequireRuntimeSystems(world);
  EXPECT_EQ(world.FindSystem<rs::tween::TweenSystem>(), &world.System<rs::tween::TweenSystem>());
}

// A world put together by hand without the tweens (every other system in place) is stopped when
// a level would set up in it, before any coin or recoil could need them.
TEST(RuntimeSystemsDeathTest, AWorldWithoutTheTweensIsStoppedAtSetUpNamingThem) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no child processes under Node";
#else
  // The threadsafe style starts the test binary anew for the child, so the world below is built
  // again there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  rs::World world;
  world.AddSystem<rs::input::InputSystem>();
  world.AddSystem<rs::ui::UiSystem>(world);
  world.AddSystem<rs::physics::PhysicsSystem>();
  world.AddSystem<rs::VirtualCameraSystem>(world);
  world.AddSystem<rs::Haptics>(nullptr);
  world.AddSystem<rs::audio::AudioSystem>(nullptr);
  world.AddSystem<rs::debug::DebugPanel>();
  world.AddSystem<rs::RenderSystem>();
  // EXPECT_DEATH matches the child's stderr, so the console log is switched on inside the
  // statement, which leaves the parent's logging as it was.
  EXPECT_DEATH(
      {
        rs::log::SetConsoleEnabled(true);
        RequireRuntimeSystems(world);
      },
      "The world has no (rs::)?tween::TweenSystem");
#endif
}

}  // namespace
}  // namespace game
