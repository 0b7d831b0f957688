// Rockets: the arc, the air burst at progress 1.2, the blast and scorch where they hit, and
// flight under the head-shot slow motion.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/projectile/combat_scene.h"
#include "game/world/projectile/rocket_projectile.h"
#include "game/world/time/game_speed.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {

using testing::CombatScene;
using testing::RecordingDamageable;

class RocketTest : public CombatScene {
 protected:
  // Fired from the origin along -z at a point 20 units away, speed 10: two seconds of flight.
  RocketProjectile& Launch(const glm::vec3& target = {0, 0, -20}, float splashRadius = 3.0f) {
    ProjectileArgs args;
    args.projectileKey = ProjectileKey::ROCKET;
    args.baseDamage = 60;
    args.speed = 10.0f;
    args.splashRadius = splashRadius;
    handler->FireAt({0, 0, 0}, target, args);
    auto* rocket = dynamic_cast<RocketProjectile*>(Projectiles().back());
    EXPECT_NE(rocket, nullptr);
    return *rocket;
  }
};

TEST_F(RocketTest, TheArcPeaksThreeUnitsUpHalfwayAndReachesTheTargetAfterDistanceOverSpeed) {
  RocketProjectile& rocket = Launch();
  EXPECT_FLOAT_EQ(rocket.GetHeightFromLerp(0.5f), 3.0f);
  // Each step places the rocket at the progress before that step's advance of 0.01.
  Step(51);  // progress 0.5 placed: one second of flight
  glm::vec3 p = rocket.GetTransform().Position();
  EXPECT_NEAR(p.z, -10.0f, 1e-3f);
  EXPECT_NEAR(p.y, 3.0f, 1e-3f);
  // Turned along its path, rising on the way up.
  Step(50);  // progress 1.0: two seconds
  p = rocket.GetTransform().Position();
  EXPECT_NEAR(p.z, -20.0f, 1e-3f);
  EXPECT_NEAR(p.y, 0.0f, 1e-3f);
  EXPECT_LT(rocket.GetTransform().Forward().y, -0.1f);  // coming down
  EXPECT_FALSE(rocket.hasHit());
}

TEST_F(RocketTest, MissingEverythingItBurstsInTheAirPastProgressOnePointTwoBelowTheTarget) {
  RecordingDamageable& below = Target("Below", {0, -2.5f, -20.5f}, glm::vec3(0.4f));
  const uint64_t impacts = world.FindSystem<rs::Haptics>()->ImpactCount();
  RocketProjectile& rocket = Launch({0, 0, -20});
  rs::Ref<RocketProjectile> alive(&rocket);
  rs::Ref<rs::ParticleSystem> decal(rocket.decalParticle);
  int steps = 0;
  while (!rocket.hasHit() && steps < 200) {
    Step();
    ++steps;
  }
  // Progress passes 1.2 at the end of the 121st step (floats may round it to the 122nd).
  EXPECT_NEAR(steps, 121, 1);
  EXPECT_GT(rocket.CurrentMovementTime(), RocketProjectile::kAirBurstProgress);
  const glm::vec3 burst = rocket.GetTransform().Position();
  EXPECT_LT(burst.y, 0.0f);
  EXPECT_NEAR(burst.z, -20.0f, 1e-3f);  // the straight line stops at the target
  EXPECT_FALSE(rocket.visual->IsEnabled());
  EXPECT_TRUE(rocket.hitParticle->IsPlaying());
  EXPECT_EQ(world.FindSystem<rs::Haptics>()->ImpactCount(), impacts + 1);
  // The blast is centred where the rocket burst (at the target point this would be 9).
  ASSERT_EQ(below.hits.size(), 1u);
  const float falloff = 1.0f - glm::distance(burst, below.GetTransform().Position()) / 3.0f;
  EXPECT_EQ(below.hits[0].damage, static_cast<int>(falloff * 60.0f));
  EXPECT_GT(below.hits[0].damage, 30);

  // No more flight after the burst; removed a game second later, its scorch with it.
  Step(10);
  EXPECT_EQ(rocket.GetTransform().Position(), burst);
  Step(45);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(decal);
}

// A rocket that cannot fly its arc still ends: without speed it would hang in the air forever,
// and fired at its own muzzle its arc would be 0 / 0.
TEST_F(RocketTest, ARocketWithNoSpeedOrNoDistanceBurstsAtTheMuzzleOnItsFirstStep) {
  for (const auto& [speed, target] : {std::pair{0.0f, glm::vec3(0, 0, -20)}, std::pair{-3.0f, glm::vec3(0, 0, -20)},
                                      std::pair{10.0f, glm::vec3(0.0f)}}) {
    SCOPED_TRACE(speed);
    ProjectileArgs args;
    args.projectileKey = ProjectileKey::ROCKET;
    args.baseDamage = 60;
    args.speed = speed;
    args.splashRadius = 3.0f;
    rs::log::Capture capture;
    handler->FireAt({0, 0, 0}, target, args);
    auto* rocket = dynamic_cast<RocketProjectile*>(Projectiles().back());
    ASSERT_NE(rocket, nullptr);
    rs::Ref<RocketProjectile> alive(rocket);
    Step();
    EXPECT_TRUE(rocket->hasHit());
    EXPECT_EQ(capture.Errors().size(), speed > 0.0f ? 0u : 1u);
    const glm::vec3 at = rocket->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    Step(60);
    EXPECT_FALSE(alive);
  }
}

TEST_F(RocketTest, AHitExplodesAtThePointAndLeavesTheScorchOnWhatWasHit) {
  RecordingDamageable& wall = Target("Wall", {0, 0, -8}, {10, 10, 1});
  RecordingDamageable& nearby = Target("Nearby", {2, 0, -6.5f}, glm::vec3(0.5f));
  RecordingDamageable& far = Target("Far", {0, 6, -6.5f}, glm::vec3(0.5f));
  RocketProjectile& rocket = Launch({0, 0, -8}, 4.0f);
  rs::Ref<RocketProjectile> alive(&rocket);
  rs::ParticleSystem* decal = rocket.decalParticle.Get();
  for (int i = 0; i < 200 && !rocket.hasHit(); ++i) Step();
  ASSERT_TRUE(rocket.hasHit());

  EXPECT_EQ(wall.hits.size(), 1u);
  ASSERT_EQ(nearby.hits.size(), 1u);
  EXPECT_EQ(nearby.hits[0].source, "ROCKET");
  EXPECT_GT(nearby.hits[0].damage, 0);
  EXPECT_LT(nearby.hits[0].damage, 60);
  EXPECT_TRUE(far.hits.empty());
  EXPECT_EQ(decal->GetTransform().Parent(), &wall.GetTransform());
  EXPECT_NEAR(decal->GetTransform().Position().z, -7.4f, 1e-3f);  // the face at -7.5, lifted 0.1
  EXPECT_TRUE(decal->IsPlaying());

  Step(51);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(decal->IsDestroyed()) << "the scorch stays on the wall";
}

TEST_F(RocketTest, InSlowMotionItCoversAFifthOfTheDistancePerRealSecond) {
  RocketProjectile& normal = Launch({0, 0, -20});
  Step(11);  // 0.2 s of real time; each step at 0.02 s
  const float normalProgress = normal.CurrentMovementTime();

  GameSpeed::HeadShotSlowMo(world.GetClock());
  RocketProjectile& slow = Launch({0, 0, -20});
  Step(11);  // the same real time, still eleven steps of 0.004 s
  GameSpeed::EndHeadShotSlowMo(world.GetClock());
  EXPECT_NEAR(slow.CurrentMovementTime(), normalProgress / 5.0f, 1e-4f);
}

}  // namespace
}  // namespace game
