// Particle effects stepped with a fixed frame time.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a fresh world with a render system. `world` must stay declared above `render`,
// because members initialise in declaration order and `render` is obtained from it.
class ParticleTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(const char* name = "Effect") {
    auto& p = world.CreateObject(name).AddComponent<ParticleSystem>();
    // Equal ends of the range give each particle the same lifetime, so the tests can work out when
    // the last one dies.
    p.startLifetime = {0.5f, 0.5f};
    p.randomSeed = 7;
    return p;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient that lands just below a
    // whole number, such as 17.999 for 0.3 seconds, would be cut to 17 frames instead of 18.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Frame(kFrame);
  }

  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>();
};

TEST_F(ParticleTest, ABurstEmitsItsCountAndThePlayEndsWhenTheLastParticleDies) {
  ParticleSystem& p = Make();
  p.bursts = {{0.0f, 12}};
  EXPECT_FALSE(p.IsPlaying());
  p.Play();
  world.Frame(kFrame);
  EXPECT_EQ(p.ParticleCount(), 12u);
  EXPECT_TRUE(p.IsPlaying());
  Run(0.3f);
  EXPECT_EQ(p.ParticleCount(), 12u) << "none dies before its lifetime";
  // Counting the earlier frames, about 1.3 seconds have now passed, well beyond the 0.5 second
  // lifetime.
  Run(1.0f);
  EXPECT_EQ(p.ParticleCount(), 0u);
  EXPECT_FALSE(p.IsPlaying());
  world.Frame(kFrame);
  EXPECT_EQ(p.ParticleCount(), 0u) << "a finished cycle does not burst again";
}

TEST_F(ParticleTest, ContinuousEmissionFollowsTheRateAndStopsOnStop) {
  ParticleSystem& p = Make();
  p.bursts.clear();
  p.emissionRate = 60.0f;
  p.looping = true;
  // Five seconds outlasts the 1.5 seconds stepped here, so no particle dies and the count equals
  // the number emitted: 60 per second for one second, give or take one at the edges.
  p.startLifetime = {5.0f, 5.0f};
  p.Play();
  Run(1.0f);
  EXPECT_NEAR(static_cast<int>(p.ParticleCount()), 60, 1);
  p.Stop();
  const size_t atStop = p.ParticleCount();
  Run(0.5f);
  EXPECT_EQ(p.ParticleCount(), atStop) << "stopping ends emission; the living stay";
  // An effect counts as playing while it has living particles, even after its emission has ended.
  // The call below, with both flags set, removes them and so ends the play at once.
  EXPECT_TRUE(p.IsPlaying());
  p.Stop(true, true);
  EXPECT_EQ(p.ParticleCount(), 0u);
  EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticleTest, PlayReachesChildEffectsAndTheirLocalOrWorldSpace) {
  ParticleSystem& parent = Make("Parent");
  ParticleSystem& child = Make("Child");
  // The link has to exist before Play, which is called on the parent alone and reaches the child
  // through the transform hierarchy.
  child.GetTransform().SetParent(&parent.GetTransform());
  for (ParticleSystem* p : {&parent, &child}) {
    p->bursts = {{0.0f, 5}};
    p->startSpeed = {0.0f, 0.0f};
    p->startLifetime = {2.0f, 2.0f};
  }
  parent.simulationSpace = SimulationSpace::Local;
  child.simulationSpace = SimulationSpace::World;
  parent.Play();
  world.Frame(kFrame);
  ASSERT_EQ(child.ParticleCount(), 5u);
  // The parent moves after the burst and no frame follows, so WorldPosition itself must apply the
  // current transform: 0 + 10 for the local particle, an unchanged 0 for the world one.
  parent.GetTransform().SetPosition({10, 0, 0});
  EXPECT_NEAR(parent.WorldPosition(parent.Particles()[0]).x, 10.0f, 1e-4f) << "local particles move along";
  EXPECT_NEAR(child.WorldPosition(child.Particles()[0]).x, 0.0f, 1e-4f) << "world particles stay behind";
}

TEST_F(ParticleTest, GravityPullsDownAndColourFadesOverLife) {
  ParticleSystem& p = Make();
  p.bursts = {{0.0f, 1}};
  p.startSpeed = {0.0f, 0.0f};
  p.startLifetime = {1.0f, 1.0f};
  p.gravityModifier = 1.0f;
  p.Play();
  world.Frame(kFrame);
  Run(0.5f);
  ASSERT_EQ(p.ParticleCount(), 1u);
  const Particle& particle = p.Particles()[0];
  EXPECT_LT(p.WorldPosition(particle).y, -1.0f);
  // With a lifetime of exactly one second, age in seconds equals the fraction of life used, so
  // alpha is simply one minus age.
  EXPECT_NEAR(p.CurrentColor(particle).a, 1.0f - particle.age, 1e-4f);
}

TEST_F(ParticleTest, TheGameClockDrivesItUnlessUnscaled) {
  ParticleSystem& scaled = Make("Scaled");
  ParticleSystem& unscaled = Make("Unscaled");
  unscaled.useUnscaledTime = true;
  for (ParticleSystem* p : {&scaled, &unscaled}) {
    p->bursts = {{0.0f, 3}};
    p->Play();
  }
  // One frame at normal speed lets both effects burst before time is frozen. The 60 frames that
  // follow then age only the unscaled particles past their 0.5 seconds.
  world.Frame(kFrame);
  world.GetClock().SetTimeScale(0.0f);
  Run(1.0f);
  EXPECT_EQ(scaled.ParticleCount(), 3u) << "frozen with the game";
  EXPECT_EQ(unscaled.ParticleCount(), 0u);
}

}  // namespace
}  // namespace rs
