/*
 * Adds the runtime systems with default options, looks up three of them, then steps ten frames;
 * the clock must have counted each call to Frame exactly once.
 */
#include "game/scope/runtime_systems.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace game {
namespace {

TEST(RuntimeSystems, AHeadlessWorldRunsWithEverySystemInPlace) {
  rs::World world;
  AddRuntimeSystems(world);
  EXPECT_NE(world.GetSystem<rs::input::InputSystem>(), nullptr);
  EXPECT_NE(world.GetSystem<rs::ui::UiSystem>(), nullptr);
  ASSERT_NE(world.GetSystem<rs::RenderSystem>(), nullptr);
  for (int i = 0; i < 10; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_EQ(world.GetClock().FrameCount(), 10u);
}

}  // namespace
}  // namespace game
