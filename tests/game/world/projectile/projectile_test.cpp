// Straight projectiles: spawning a shot, deflection, the ray ahead, the first hit only, the
// delayed push, the damage handed on and the removals.
#include <gtest/gtest.h>

#include "game/world/projectile/combat_scene.h"
#include "game/world/projectile/projectile.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "support/wait.h"

namespace game {
namespace {

using testing::CombatScene;
using testing::RecordingDamageable;

class ProjectileTest : public CombatScene {};

TEST_F(ProjectileTest, EveryProjectileOfAShotStartsAtTheMuzzleAndDealsTheFullDamage) {
  // The front face is at z = -9.5. At the largest error of 0.2 sideways per unit forward a pellet
  // is less than 2 units off there, well inside the 10 units to each edge.
  RecordingDamageable& wall = Target("Wall", {0, 0, -10}, {20, 20, 1});
  ProjectileArgs args = Bullet(ProjectileKey::SHOTGUN, 4);
  args.perProjectileDamageRatio = 0.25f;  // 40 / 4 + 0.25 x 40 x 4 = 50 each
  args.projectileError = {0.2f, 0.1f};
  args.projectileErrorMinMax = {0.5f, 1.0f};
  const glm::vec3 muzzle{0, 1, 0};
  handler->FireAt(muzzle, {0, 1, -10}, args);

  std::vector<Projectile*> pellets = Projectiles();
  ASSERT_EQ(pellets.size(), 4u);
  for (Projectile* pellet : pellets) {
    EXPECT_TRUE(pellet->hasFired());
    EXPECT_EQ(pellet->key, ProjectileKey::SHOTGUN);
    EXPECT_EQ(pellet->GetTransform().Position(), muzzle);
    // The flight vector is the forward direction plus an error and so not of unit length; it is
    // normalized before its direction is compared with the way the pellet faces.
    EXPECT_NEAR(glm::dot(glm::normalize(pellet->MovementDir()), pellet->GetTransform().Forward()), 1.0f, 1e-5f);
  }
  // Each draws its own deflection.
  EXPECT_NE(pellets[0]->MovementDir(), pellets[1]->MovementDir());

  // At 50 units a second and 0.02 s a step a pellet covers about 1 unit a step, so twenty steps
  // are ample for the 9.5 units to the wall.
  Step(20);
  ASSERT_EQ(wall.hits.size(), 4u);
  for (const auto& hit : wall.hits) EXPECT_EQ(hit.damage, 50);
}

// The tracer trails behind the tip; at the muzzle it has no length yet, or it would reach back
// past the gun into the eye and fill the screen.
TEST_F(ProjectileTest, TheTracerGrowsFromTheMuzzleToItsLengthAndNeverReachesBehindIt) {
  ProjectileArgs args = Bullet(ProjectileKey::GUN, 1);
  args.speed = 10.0f;  // 0.2 units a step
  handler->FireAt({0, 1, 0}, {0, 1, -50}, args);
  Projectile* bullet = Projectiles().at(0);
  // The tail must be longer than two steps of flight, or the loop below would hardly see it
  // growing.
  ASSERT_GT(bullet->tuning.tracerLength, 0.4f);
  const rs::Transform& tracer = bullet->visual->GetTransform();
  EXPECT_LE(tracer.LocalScale().z, 0.001f) << "no tail at the muzzle";
  EXPECT_FALSE(bullet->visual->IsEnabled()) << "not drawn before it leaves the muzzle";
  // Twelve steps carry the bullet 2.4 units, which has to be enough for the tracer to reach its
  // full length.
  for (int i = 0; i < 12; ++i) {
    Step(1);
    // The local z scale is the share of the full length now shown, so scale times tracerLength is
    // how far the tail reaches back.
    const float behind = tracer.LocalScale().z * bullet->tuning.tracerLength;
    // The bullet started at z = 0 and flies along -z, so the absolute z is the distance flown,
    // which the tail may not exceed.
    EXPECT_LE(behind, std::abs(bullet->GetTransform().Position().z) + 1e-4f) << "step " << i;
  }
  EXPECT_FLOAT_EQ(tracer.LocalScale().z, 1.0f) << "full length once far enough";
  EXPECT_TRUE(bullet->visual->IsEnabled());
}

TEST_F(ProjectileTest, DeflectionFollowsTheDrawnErrorsAndVanishesWhenEitherRangeIsZero) {
  struct Case {
    glm::vec2 error;
    glm::vec2 scale;
    bool deflected;
  };
  // The first case has no error to scale and the second scales a real error by zero; both must fly
  // dead straight. Only the third has both ranges.
  for (const Case& c :
       {Case{{0, 0}, {1, 1}, false}, Case{{0.3f, 0.3f}, {0, 0}, false}, Case{{0.3f, 0.2f}, {1, 2}, true}}) {
    SCOPED_TRACE(::testing::Message() << "error " << c.error.x << "," << c.error.y << " scale " << c.scale.x);
    ProjectileArgs args = Bullet();
    args.projectileError = c.error;
    args.projectileErrorMinMax = c.scale;
    // The same seed is set before the shot and again before the replay, so both draw the same
    // numbers. Any other draw made while firing would shift the sequence and break the match.
    rs::Random::Shared().Seed(77);
    handler->FireAt({0, 0, 0}, {0, 0, -10}, args);
    Projectile* shot = Projectiles().back();

    // The same draws, in the documented order, rebuild the flight vector.
    rs::Random::Shared().Seed(77);
    // The order of the draws is part of what is tested: sideways error, then upward error, then
    // the scale shared by both.
    const float ex = rs::Random::Shared().Range(-c.error.x, c.error.x);
    const float ey = rs::Random::Shared().Range(-c.error.y, c.error.y);
    const float s = rs::Random::Shared().Range(c.scale.x, c.scale.y);
    // For a shot along -z the right axis is +x and the up axis is +y, so the error is added to the
    // direction in the plane across the flight.
    const glm::vec3 expected = glm::vec3(0, 0, -1) + (glm::vec3(1, 0, 0) * ex + glm::vec3(0, 1, 0) * ey) * s;
    EXPECT_NEAR(glm::distance(shot->MovementDir(), expected), 0.0f, 1e-6f);
    EXPECT_EQ(shot->MovementDir() != glm::vec3(0, 0, -1), c.deflected);
    // Leaves no earlier shot in the scene, so that back() in the next case can only be the new
    // one.
    world.Destroy(shot->Object());
  }
}

TEST_F(ProjectileTest, OnlyTheNearerOfTwoCollidersInLineIsHitAndOnlyOnce) {
  RecordingDamageable& nearer = Target("Near", {0, 0, -5});
  RecordingDamageable& farther = Target("Far", {0, 0, -7});
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  Projectile* shot = Projectiles().front();
  // Both parts are fetched before the hit, so the checks below look at the very objects the shot
  // started with.
  rs::MeshRenderer* model = shot->visual.Get();
  rs::ParticleSystem* sparks = shot->hitParticle.Get();

  Step(5);  // 1 unit per step: the step from z = -4 finds the near face at -4.5
  ASSERT_TRUE(shot->hasHit());
  ASSERT_EQ(nearer.hits.size(), 1u);
  EXPECT_EQ(nearer.hits[0].damage, 40);
  EXPECT_EQ(nearer.hits[0].source, "GUN");
  EXPECT_FALSE(model->IsEnabled());
  EXPECT_TRUE(sparks->IsPlaying());
  // The step of the hit still moved it; after that it stays put.
  const glm::vec3 resting = shot->GetTransform().Position();
  EXPECT_NEAR(resting.z, -5.0f, 1e-4f);
  // Twenty steps are 0.4 s, less than the second after which a spent shot is removed, so the plain
  // pointer is still valid. A shot flying on would have passed the far box, whose face is at -6.5.
  Step(20);
  EXPECT_EQ(shot->GetTransform().Position(), resting);
  EXPECT_EQ(nearer.hits.size(), 1u);
  EXPECT_TRUE(farther.hits.empty());
}

TEST_F(ProjectileTest, ATargetCloserThanOneStepIsFoundOnTheFirstStep) {
  // The box spans z = -0.55 to -1.05 while the first step goes from 0 to -2, so a test for overlap
  // at the end of the step alone would miss it.
  RecordingDamageable& close = Target("Close", {0, 0, -0.8f}, glm::vec3(0.5f));
  ProjectileArgs args = Bullet();
  args.speed = 100.0f;  // 2 units per step
  handler->FireAt({0, 0, 0}, {0, 0, -10}, args);
  Step();
  EXPECT_EQ(close.hits.size(), 1u);
}

TEST_F(ProjectileTest, AHitProjectileIsRemovedOneGameSecondLaterEvenWithoutADamageable) {
  Box("Plain wall", {0, 0, -3}, {10, 10, 1});
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  // The reference turns false once the projectile is removed, so it can be asked afterwards where
  // a plain pointer would dangle.
  rs::Ref<Projectile> shot(Projectiles().front());
  // The wall's face is at -2.5, which the third step, from -2 to -3, finds.
  Step(3);
  ASSERT_TRUE(shot->hasHit());
  // 49 steps are 0.98 s after the hit, just short of the second; the two that follow bring it to
  // 1.02 s.
  Step(49);
  EXPECT_TRUE(shot);
  Step(2);
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileTest, ASpentBulletIsFiredAgainAsNewWithoutANewObject) {
  RecordingDamageable& wall = Target("Wall", {0, 0, -3}, {10, 10, 1});
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  rs::Ref<Projectile> first(Projectiles().front());
  // Kept to compare addresses later, while the reference shows that the first shot has ended even
  // though its memory stays in use.
  Projectile* raw = first.Get();
  // Read before the hit, as the state that the sparks must be back in when the bullet is fired
  // again.
  const glm::quat sparkTurn = raw->hitParticle->GetTransform().LocalRotation();
  Step(60);  // hit, then put away a second later
  ASSERT_FALSE(first);
  // Counted after the bullet was put away, so a second shot that created an object of its own
  // would raise the number.
  const size_t objects = world.LiveObjectCount();

  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  ASSERT_EQ(Projectiles().size(), 1u);
  Projectile* again = Projectiles().front();
  EXPECT_EQ(again, raw);  // the same memory, a new identity
  EXPECT_EQ(world.LiveObjectCount(), objects);
  EXPECT_TRUE(again->hasFired());
  EXPECT_FALSE(again->hasHit());
  EXPECT_FALSE(again->visual->IsEnabled()) << "like every new shot, not drawn at the muzzle";
  EXPECT_FALSE(again->hitParticle->IsPlaying());
  EXPECT_EQ(again->hitParticle->GetTransform().LocalRotation(), sparkTurn);
  EXPECT_NEAR(again->GetTransform().Position().z, 0.0f, 1e-5f);
  Step(1);
  EXPECT_TRUE(again->visual->IsEnabled()) << "drawn again once it flies";
  // Five steps in all since the second shot, enough for the hit on the third.
  Step(4);
  EXPECT_TRUE(again->hasHit());
  EXPECT_EQ(wall.hits.size(), 2u);
}

TEST_F(ProjectileTest, TheDamageableIsLookedUpOnTheColliderOrItsNearestAncestor) {
  rs::SceneObject& enemy = world.CreateObject("Enemy");
  RecordingDamageable& outer = enemy.AddComponent<RecordingDamageable>();
  rs::SceneObject& arm = world.CreateObject("Arm", &enemy.GetTransform());
  RecordingDamageable& nearest = arm.AddComponent<RecordingDamageable>();
  // The collider itself has no damageable, and two ancestors have one: the search must stop at the
  // arm and not go on to the enemy.
  Box("Hand", {0, 0, -4}, glm::vec3(1.0f), &arm.GetTransform());
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  Step(10);
  EXPECT_EQ(nearest.hits.size(), 1u);
  EXPECT_TRUE(outer.hits.empty());
}

TEST_F(ProjectileTest, AProjectileThatHitsNothingIsRemovedOnTheFirstStepPastFiveSeconds) {
  Step();  // fire at a game time that is not zero
  const double deadline = world.GetClock().GameTime() + 5.0;
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  rs::Ref<Projectile> shot(Projectiles().front());
  int steps = 0;
  // The limit of 1000 steps ends the loop even if the projectile is never removed.
  while (shot && steps < 1000) {
    Step();
    ++steps;
    // Asked again because the step just made may have removed it; as long as it lives, the clock
    // may not be past the deadline.
    if (shot) {
      EXPECT_LE(world.GetClock().GameTime(), deadline);
    }
  }
  EXPECT_FALSE(shot);
  EXPECT_GT(world.GetClock().GameTime(), deadline);
  // 5 s at 0.02 s a step are 250 steps; one either way allows for rounding in the summed time.
  EXPECT_NEAR(steps, 250, 1);
}

TEST_F(ProjectileTest, ALooseBodyIsPushedAwayATenthOfARealSecondAfterTheHit) {
  rs::SceneObject& crate = Box("Crate", {0, 0, -3});
  rs::physics::RigidBody& body = crate.AddComponent<rs::physics::RigidBody>();
  // Without gravity the velocity stays exactly zero until the push, which the exact comparison in
  // the loop relies on.
  body.SetUseGravity(false);
  world.GetClock().SetTimeScale(0.5f);  // the delay is on the real clock
  // At half speed a frame of 0.02 s is only 0.01 s of game time; the shorter physics step keeps it
  // at one step per frame.
  world.GetClock().SetPhysicsStep(0.01f);
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet());
  ASSERT_TRUE(rs::testing::StepUntil([&] { return Projectiles().front()->hasHit(); }, 100, [&] { Step(); },
                                     "the bullet to hit the crate"));
  for (int frame = 0; frame < 4; ++frame) {  // 0.08 s of real time (0.04 s of game time)
    Step();
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f)) << "pushed before a tenth of a second";
  }
  // Now 0.12 s of real time have passed but only 0.06 s of game time, so a delay counted on the
  // game clock would not have pushed the crate yet.
  Step(2);
  EXPECT_LT(body.Velocity().z, -1.0f);  // from projectile + normal (in front of the crate), away
}

TEST_F(ProjectileTest, BadShotsAndBadTemplatesAreReportedAndFireNothing) {
  rs::log::ExpectFaults expected;
  rs::log::Capture log;
  handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet(ProjectileKey::NONE));
  EXPECT_TRUE(log.Contains("No projectile template for key NONE"));
  for (int amount : {0, -2}) handler->FireAt({0, 0, 0}, {0, 0, -10}, Bullet(ProjectileKey::GUN, amount));
  EXPECT_TRUE(Projectiles().empty());

  // Has the projectile but neither visual nor hitParticle, so both gaps are reported while the
  // shot can still be fired.
  world.Templates().Register("BARE", [](rs::World& w, rs::Transform* parent) -> rs::SceneObject& {
    rs::SceneObject& root = w.CreateObject("BARE", parent);
    root.AddComponent<Projectile>().key = ProjectileKey::RIFLE;
    return root;
  });
  world.Templates().Register(
      "EMPTY", [](rs::World& w, rs::Transform* parent) -> rs::SceneObject& { return w.CreateObject("EMPTY", parent); });
  // A second handler with its own list leaves the one of the fixture, and the templates it names,
  // out of this part.
  ProjectileHandler& other = world.CreateObject("Other").AddComponent<ProjectileHandler>();
  other.pfProjectiles = {"MISSING", "EMPTY", "BARE"};
  // Cleared after the list is set and right before the shot, so the messages below come from
  // firing.
  log.Clear();
  // Only BARE carries the RIFLE key. The two entries before it are reported and must not keep the
  // handler from reaching it.
  other.FireAt({0, 0, 0}, {0, 0, -10}, Bullet(ProjectileKey::RIFLE));
  EXPECT_TRUE(log.Contains("Unknown template 'MISSING'"));
  EXPECT_TRUE(log.Contains("Projectile template 'EMPTY' has no Projectile on its root"));
  EXPECT_TRUE(log.Contains("Projectile template 'BARE' has no visual"));
  EXPECT_TRUE(log.Contains("Projectile template 'BARE' has no hitParticle"));
  // A template without its looks still flies and hits.
  RecordingDamageable& wall = Target("Wall", {0, 0, -3}, {10, 10, 1});
  // No step ran since the shot, so it is still at the muzzle although the wall was placed later;
  // it meets the face at -2.5 on the third step.
  Step(5);
  EXPECT_EQ(wall.hits.size(), 1u);
}

}  // namespace
}  // namespace game
