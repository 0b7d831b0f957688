// The world's systems: one a world is built with comes back by reference, one it may lack comes
// back null, and asking for a missing one that code takes for granted stops the run, naming it.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/log/log.h"

namespace rs {
namespace {

struct Steps : WorldSystem {
  int begun = 0;
  void BeginFrame(World&) override { ++begun; }
};
struct Never : WorldSystem {};

TEST(WorldSystems, OneTheWorldHasIsTheSameObjectThroughEitherAccessor) {
  World world;
  Steps& added = world.AddSystem<Steps>();
  EXPECT_EQ(&world.System<Steps>(), &added);
  EXPECT_EQ(world.FindSystem<Steps>(), &added);
  EXPECT_EQ(world.FindSystem<Never>(), nullptr);
  world.RequireSystems<Steps>();
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(world.System<Steps>().begun, 1);
}

TEST(WorldSystemsDeathTest, RequiringOneTheWorldLacksStopsTheRunNamingIt) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no child processes under Node";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  World world;
  world.AddSystem<Steps>();
  auto require = [&world] {
    log::SetConsoleEnabled(true);
    world.RequireSystems<Steps, Never>();
  };
  EXPECT_DEATH(require(), "The world has no .*Never, which its code takes for granted");
#endif
}

}  // namespace
}  // namespace rs
