// The head-shot slow motion: a fifth of the speed with the physics step scaled to keep 50 steps
// per real second, ended by a call on the real clock 0.35 s later.
#include <gtest/gtest.h>

#include "game/composition/runtime_systems.h"
#include "game/world/time/game_speed.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace game {
namespace {

class StepCounter : public rs::Component {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

TEST(GameSpeed, SlowMotionKeepsFiftyStepsPerRealSecondAndEndsOnTheRealClock) {
  rs::World world;
  AddRuntimeSystems(world);
  StepCounter& counter = world.CreateObject("Counter").AddComponent<StepCounter>();
  rs::Clock& clock = world.GetClock();

  GameSpeed::HeadShotSlowMo(clock);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.2f);
  EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.004f);
  // What a head-shot kill schedules alongside it.
  world.FindSystem<rs::tween::TweenSystem>()->DelayedCall(
      0.35f, [&clock] { GameSpeed::EndHeadShotSlowMo(clock); }, {}, rs::tween::TweenClock::Real);

  const int frames = 20;   // 1/60 s each: 0.333 s of real time
  world.Frame(1.0f / 60);  // the first frame starts the counter
  counter.steps = 0;
  for (int i = 1; i < frames; ++i) world.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.2f) << "still slow after 0.333 s";
  EXPECT_NEAR(counter.steps, 19 * 50 / 60, 1);  // 50 a real second
  world.Frame(1.0f / 60);                       // 0.35 s
  EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.02f);
  EXPECT_NEAR(clock.GameTime(), 0.35 * 0.2, 1e-4);

  counter.steps = 0;
  for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);
  EXPECT_NEAR(counter.steps, 50, 1);
}

}  // namespace
}  // namespace game
