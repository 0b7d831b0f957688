// Enemies on their real templates: walking up and attacking, the helmet, knock-downs and getting
// up, the head-shot slow motion, and removal after death.
#include <gtest/gtest.h>

#include "game/world/target/damageable_body_piece.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "target_scene.h"

namespace game::test {
namespace {

using rs::puppet::PuppetMode;

// Spawns the three kinds into one scene and leaves them there, so that the comparisons after the
// loop can find the plain and the heavy enemy by name.
TEST(EnemyTemplates, EveryKindHasAHeadShotPieceOnARagdollWithRenderedMuscles) {
  TargetScene s;
  for (const char* kind : {"Enemy", "EnemyHelmet", "EnemyHeavy"}) {
    Enemy& enemy = s.SpawnEnemy(kind);
    ASSERT_NE(enemy.ragrig(), nullptr) << kind;
    EXPECT_EQ(enemy.ragrig()->muscles.size(), 11u) << kind;
    EXPECT_EQ(enemy.skinnedMeshRenderers.size(), 11u) << kind;
    EXPECT_EQ(enemy.skinnedMeshRenderers[0]->sharedMaterial, enemy.defaultMaterial) << kind;
    // The damage piece sits on the muscle's own object, where Hit looks it up; its baseEntity
    // leads from there back to the enemy that takes the damage.
    auto* head = enemy.ragrig()->FindMuscle("Head")->transform->Object().GetComponent<DamageableBodyPiece>();
    ASSERT_NE(head, nullptr) << kind;
    EXPECT_EQ(head->bodyPiece, BodyPiece::HEAD);
    EXPECT_GE(head->damageMultiplier, 2.0f) << kind;
    EXPECT_EQ(head->baseEntity.Get(), &enemy);
    EXPECT_EQ(static_cast<bool>(enemy.helmet), std::string(kind) == "EnemyHelmet") << kind;
    EXPECT_TRUE(enemy.weaponMeshRenderer) << kind;
    EXPECT_EQ(enemy.physicsRoot()->GetChild(0)->Object().Name(), "Hips");
  }
  const Enemy& plain = *s.world.FindObject("Enemy")->GetComponent<Enemy>();
  const Enemy& heavy = *s.world.FindObject("EnemyHeavy")->GetComponent<Enemy>();
  EXPECT_GT(heavy.maxHealth, plain.maxHealth);
  EXPECT_LT(heavy.tuning.moveSpeed, plain.tuning.moveSpeed);
  EXPECT_NE(heavy.defaultMaterial->Color(), plain.defaultMaterial->Color());
}

TEST(Enemy, AttacksFromFiveUnitsAndWalksFromFurther) {
  struct Case {
    float distance;
    bool attacks;
  };
  // The two distances lie on either side of the reach: exactly 5 still attacks, a hundredth more
  // walks.
  for (const Case c : {Case{5.0f, true}, Case{5.01f, false}}) {
    TargetScene s;
    Enemy& enemy = s.SpawnEnemy("Enemy", c.distance);
    s.Frames(1);
    enemy.MoveTo(&s.player->GetTransform());
    // MoveTo sets the walking flag at once; it takes the next frame to find that the player is
    // within reach and clear it.
    EXPECT_TRUE(enemy.animator->GetBool(Enemy::Moving));
    s.Frames(1);
    EXPECT_EQ(enemy.isAttacking(), c.attacks) << c.distance;
    const float z = enemy.GetTransform().Position().z;
    if (c.attacks) {
      EXPECT_FLOAT_EQ(z, -5.0f);
      EXPECT_FALSE(enemy.animator->GetBool(Enemy::Moving));
    } else {
      // The enemy stands on -z and the player at the origin, so a step forward raises z by one
      // frame's worth of its speed.
      EXPECT_NEAR(z, -5.01f + enemy.tuning.moveSpeed * kFrame, 1e-4f);  // one step towards the player
    }
  }
}

// The blow lands a second after its attack starts. Counted from that start, there is no hit at
// 0.98 s, health drops from 2 to 1 by 1.03 s and to 0 by 2.03 s, and three more seconds change
// nothing.
TEST(Enemy, HitsThePlayerOncePerSecondUntilThePlayerIsDown) {
  TargetScene s;
  s.player->currentHealth = 2;
  int deaths = 0;
  s.player->OnPlayerDead.Subscribe(&s, &deaths, [&deaths] { ++deaths; });
  Enemy& enemy = s.SpawnEnemy("Enemy", 4.0f);
  enemy.MoveTo(&s.player->GetTransform());
  s.Frames(1);  // the attack starts
  s.Run(0.98f);
  EXPECT_EQ(s.player->currentHealth, 2);
  s.Run(0.05f);
  EXPECT_EQ(s.player->currentHealth, 1);
  s.Run(1.0f);
  EXPECT_EQ(s.player->currentHealth, 0);
  s.Run(3.0f);  // no attack starts on a dead player
  EXPECT_EQ(s.player->currentHealth, 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(enemy.isAttacking());
}

TEST(Enemy, AttackWaitsEndWithoutAHitWhenTheEnemyOrThePlayerIsDownFirst) {
  for (const bool killEnemy : {true, false}) {
    TargetScene s;
    Enemy& enemy = s.SpawnEnemy("Enemy", 3.0f);
    Enemy& other = s.SpawnEnemy("Enemy", 4.0f);
    enemy.MoveTo(&s.player->GetTransform());
    // When the first enemy is to be killed, the other stays idle, so any health the player lost
    // could come only from the dead enemy's pending blow.
    if (!killEnemy) other.MoveTo(&s.player->GetTransform());
    s.Frames(2);
    ASSERT_TRUE(enemy.isAttacking());
    const int before = s.player->currentHealth;
    if (killEnemy)
      s.Hit(enemy.Object(), 100);
    else
      s.player->currentHealth = 0;  // the other enemy's blow lands first
    // Longer than the one-second wait before a blow, so a pending hit would have landed by now.
    // With the player down, health must stay at 0 and not go below it.
    s.Run(1.1f);
    EXPECT_EQ(s.player->currentHealth, killEnemy ? before : 0) << killEnemy;
  }
}

TEST(Enemy, WalksToItsPriorityPointFirstAndNeverAttacksOnTheWay) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy("Enemy", 3.0f);  // already within reach of the player
  rs::SceneObject& point = s.world.CreateObject("Point");
  point.GetTransform().SetPosition({3.0f, 4.0f, -3.0f});  // high up: only the horizontal distance counts
  enemy.priorityMovementPoint = rs::TransformRef(&point.GetTransform());
  enemy.MoveTo(&s.player->GetTransform());
  bool attacked = false;
  // The limit of five game seconds keeps the test from hanging if the point is never reached; the
  // assertion after the loop then reports it.
  while (!enemy.hasCompletedPriorityMovement() && s.world.GetClock().GameTime() < 5.0) {
    s.Frames(1);
    attacked = attacked || enemy.isAttacking();
  }
  EXPECT_FALSE(attacked);
  ASSERT_TRUE(enemy.hasCompletedPriorityMovement());
  const glm::vec3 p = enemy.GetTransform().Position();
  // The point counts as reached within 1 unit, so from 3 units away the enemy walks about 2. It
  // moves in whole frames and may end up to one step inside that radius, hence the tolerance.
  EXPECT_NEAR(glm::length(glm::vec2(p.x - 3.0f, p.z + 3.0f)), 1.0f, enemy.tuning.moveSpeed * kFrame);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  // Turned towards where it walked (its forward is -z at rest, +x is where the point was).
  EXPECT_GT(enemy.GetTransform().Forward().x, 0.2f);
  // From about x 2, z -3 the player is some 3.6 units away, within the reach of 5, so the attack
  // can start without a further walk.
  s.Frames(2);
  EXPECT_TRUE(enemy.isAttacking());  // next to the player now
}

TEST(Enemy, TheHelmetTakesTheFirstHeadHitAndFliesOff) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy("EnemyHelmet");
  // Kept as a plain pointer because the hit empties enemy.helmet, while the helmet object itself
  // lives on and is examined further down.
  rs::physics::RigidBody* helmet = enemy.helmet.Get();
  ASSERT_NE(helmet, nullptr);
  // The collider stays off while the helmet is worn and is switched on when it comes off.
  EXPECT_FALSE(helmet->Object().GetComponent<rs::physics::Collider>()->IsEnabled());
  int damageEvents = 0;
  enemy.OnDamage.Subscribe(&s, &damageEvents, [&damageEvents](BaseEntity*) { ++damageEvents; });
  s.Frames(1);

  s.Hit(enemy.Object(), 1, "Head");
  // The helmet takes the whole hit: no health is lost, yet OnDamage still fires, so listeners hear
  // of a hit that did no harm.
  EXPECT_EQ(enemy.currentHealth, enemy.maxHealth);
  EXPECT_EQ(damageEvents, 1);
  EXPECT_FALSE(enemy.helmet);
  EXPECT_EQ(helmet->GetTransform().Parent(), nullptr);
  EXPECT_FALSE(helmet->IsKinematic());
  EXPECT_TRUE(helmet->Object().GetComponent<rs::physics::Collider>()->IsEnabled());
  EXPECT_GT(helmet->Velocity().y, 1.0f);  // blown upwards
  // This reference turns false once the object is destroyed, which the plain pointer cannot show.
  rs::Ref<rs::SceneObject> helmetObject = &helmet->Object();

  s.Hit(enemy.Object(), 1, "Head");  // the bare head: the multiplier applies
  // The hit's damage is 1, so the health lost equals the head's multiplier cut to a whole number.
  const int headDamage = static_cast<int>(
      enemy.ragrig()->FindMuscle("Head")->transform->Object().GetComponent<DamageableBodyPiece>()->damageMultiplier);
  EXPECT_EQ(enemy.currentHealth, enemy.maxHealth - headDamage);
  EXPECT_EQ(damageEvents, 2);

  s.Run(4.9f);
  EXPECT_TRUE(helmetObject);
  s.Run(0.2f);
  EXPECT_FALSE(helmetObject);  // gone 5 s after it came off
}

TEST(Enemy, TheRagdollStaysOnTheAnimationUntilTheStageStartsTheEnemyWalksOrIsHit) {
  enum class Wake { Nothing, StageStarted, MoveTo, Hit };
  struct Case {
    Wake wake;
    float at;          // seconds after the spawn
    PuppetMode after;  // once past the first second and the wake
  };
  // The early wakes, at 0 and 0.5 s, must wait for the first second to pass, while those at 5 s
  // take effect without a wait. With no wake the ragdoll stays kinematic throughout.
  for (const Case c : {Case{Wake::Nothing, 0.0f, PuppetMode::Kinematic},
                       Case{Wake::StageStarted, 0.0f, PuppetMode::Active}, Case{Wake::MoveTo, 0.5f, PuppetMode::Active},
                       Case{Wake::StageStarted, 5.0f, PuppetMode::Active}, Case{Wake::Hit, 5.0f, PuppetMode::Active}}) {
    TargetScene s;
    Enemy& enemy = s.SpawnEnemy("EnemyHeavy", 30.0f);  // far enough not to walk up meanwhile
    s.Run(c.at);
    if (c.wake == Wake::StageStarted) enemy.StageStarted();
    if (c.wake == Wake::MoveTo) enemy.MoveTo(&s.player->GetTransform());
    if (c.wake == Wake::Hit) s.Hit(enemy.Object());
    // An early wake is checked on both sides of the first second: at 0.9 s the ragdoll must still
    // follow the animation, and at 1.1 s it must have reached the expected mode.
    if (c.at < 0.9f) {
      s.Run(0.9f - c.at);
      EXPECT_EQ(enemy.ragrig()->Mode(), PuppetMode::Kinematic) << "the first second is always on the animation";
      s.Run(0.2f);
    } else {
      s.Frames(1);
    }
    EXPECT_EQ(enemy.ragrig()->Mode(), c.after) << static_cast<int>(c.wake) << " at " << c.at;
    // Three seconds later the mode must be the same, so an awake ragdoll does not drop back and an
    // untouched one does not wake by itself.
    s.Run(3.0f);
    EXPECT_EQ(enemy.ragrig()->Mode(), c.after) << static_cast<int>(c.wake) << " at " << c.at;
  }
}

TEST(Enemy, AHitOnAStillKinematicRagdollWakesItBeforeThePushSoTheBodiesMove) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy("EnemyHeavy");
  s.Run(2.0f);
  ASSERT_EQ(enemy.ragrig()->Mode(), PuppetMode::Kinematic);
  rs::physics::RigidBody* spine = enemy.ragrig()->FindMuscle("Spine")->rigidBody.Get();
  // No frame runs between this hit and the checks, so both the switch to Active and the velocity
  // must come from within the hit itself. A push given while the body was still kinematic would
  // not have moved it.
  s.Hit(enemy.Object());
  EXPECT_EQ(enemy.ragrig()->Mode(), PuppetMode::Active);
  EXPECT_GT(glm::length(spine->Velocity()), 0.1f) << "the hit's push reached a dynamic body";
}

TEST(Enemy, QuickHitsPastItsPinResistanceKnockItDownUntilItGetsUp) {
  struct Case {
    float secondsBetweenHits;
    bool knockedDown;
  };
  // A hit adds 0.5 pin damage and it drains by 1 a second, as the off-screen test measures. Hits
  // 0.1 s apart build up as 0.5, 0.9 and 1.3, past the resistance of 1; after 1.1 s the earlier
  // damage is gone and the peak stays 0.5.
  for (const Case c : {Case{0.1f, true}, Case{1.1f, false}}) {
    TargetScene s;
    Enemy& enemy = s.SpawnEnemy("EnemyHeavy");  // health enough for three hits
    enemy.tuning.pinResistance = 1.0f;
    enemy.StageStarted();
    s.Run(1.1f);  // the ragdoll is active
    ASSERT_EQ(enemy.ragrig()->Mode(), PuppetMode::Active);
    for (int hit = 0; hit < 3; ++hit) {
      if (hit > 0) s.Run(c.secondsBetweenHits);
      s.Hit(enemy.Object());
    }
    // Compares two truths, so the slow case also fails if the enemy is knocked down when it should
    // not be.
    EXPECT_EQ(enemy.ragrig()->pinWeight == 0.0f, c.knockedDown) << c.secondsBetweenHits;
    EXPECT_EQ(enemy.ragrig()->muscleSpring == enemy.knockedMuscleSpring, c.knockedDown);
    EXPECT_TRUE(enemy.hasFallen());  // every hit staggers it
  }
}

TEST(Enemy, AKnockedDownEnemyStopsWalkingAndGetsUpTwoSecondsAfterItsLastHit) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy("Enemy", 12.0f);
  // Health enough to live through the four hits below; both values are raised so that current
  // health stays within the maximum.
  enemy.maxHealth = enemy.currentHealth = 20;
  s.Run(1.1f);
  enemy.MoveTo(&s.player->GetTransform());
  // Three hits with no frame between them leave no time for pin damage to drain, so the enemy goes
  // down before it has taken a step.
  for (int hit = 0; hit < 3; ++hit) s.Hit(enemy.Object());
  ASSERT_EQ(enemy.ragrig()->pinWeight, 0.0f);
  const float z = enemy.GetTransform().Position().z;
  s.Run(1.5f);
  EXPECT_FLOAT_EQ(enemy.GetTransform().Position().z, z);  // lying still
  s.Hit(enemy.Object());                                  // restarts the wait
  s.Run(2.0f);
  EXPECT_EQ(enemy.ragrig()->pinWeight, 0.0f);
  s.Run(0.5f);                                          // half way up
  // Getting up takes one second. Half way, out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the full pin
  // weight.
  EXPECT_NEAR(enemy.ragrig()->pinWeight, 0.75f, 0.1f);  // out-quad at half time
  EXPECT_GT(enemy.ragrig()->muscleSpring, enemy.knockedMuscleSpring);
  EXPECT_TRUE(enemy.hasFallen());
  s.Run(0.55f);
  EXPECT_FALSE(enemy.hasFallen());
  EXPECT_EQ(enemy.ragrig()->pinWeight, 1.0f);
  EXPECT_EQ(enemy.ragrig()->muscleSpring, enemy.defaultMuscleSpring);
  // Stood up where the shots threw the ragdoll: the enemy is on the floor under its pelvis (up
  // to the get-up animation's own lean).
  const glm::vec3 pelvis = enemy.physicsRoot()->GetChild(0)->Position();
  // The shots come from the player's side and throw the body towards -z, so the enemy gets up more
  // than a unit further away than where it was hit.
  EXPECT_LT(enemy.GetTransform().Position().z, z - 1.0f);
  EXPECT_NEAR(enemy.GetTransform().Position().x, pelvis.x, 0.5f);
  EXPECT_NEAR(enemy.GetTransform().Position().z, pelvis.z, 0.5f);
  EXPECT_NEAR(enemy.GetTransform().Position().y, 0.0f, 1e-3f);
  const float upAt = enemy.GetTransform().Position().z;
  s.Run(0.5f);
  EXPECT_NEAR(enemy.GetTransform().Position().z, upAt + 0.5f * enemy.tuning.moveSpeed, 0.05f);  // walking on
}

TEST(Enemy, OffTheSideOfTheScreenNothingHappensUntilItComesBackIntoView) {
  TargetScene s;
  rs::SceneObject& eye = s.world.CreateObject("Camera");
  eye.GetTransform().SetPosition({0, 1.6f, 0});  // looking down -z from the player
  // With a camera in the scene the enemy can be out of view. At x 40, z -12 it is about 73 degrees
  // off the camera's axis.
  eye.AddComponent<rs::Camera>();
  Enemy& enemy = s.SpawnEnemy("Enemy", 12.0f);
  enemy.GetTransform().SetPosition({40.0f, 0.0f, -12.0f});  // far off to the right
  s.Frames(1);
  enemy.MoveTo(&s.player->GetTransform());
  s.Hit(enemy.Object());
  s.Run(1.0f);
  // In view, the 0.5 from the hit would drain away in half a second. After a full second out of
  // view it is untouched, and the enemy has not walked either.
  EXPECT_FLOAT_EQ(enemy.currentPinDamage(), 0.5f);
  EXPECT_EQ(enemy.GetTransform().Position(), glm::vec3(40.0f, 0.0f, -12.0f));
  enemy.GetTransform().SetPosition({0.0f, 0.0f, -12.0f});
  s.Frames(1);
  // Back in view the drain goes on from where it stopped: one frame takes off one frame's time.
  EXPECT_NEAR(enemy.currentPinDamage(), 0.5f - kFrame, 1e-5f);
}

TEST(Enemy, AHitFlashesTheBodyForATenthOfASecond) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy();
  s.Frames(1);
  s.Hit(enemy.Object());
  EXPECT_EQ(enemy.skinnedMeshRenderers[3]->sharedMaterial, enemy.hitMaterial);
  // Five frames are 0.083 s, still within the flash; two more make 0.117 s, past its end.
  s.Frames(5);
  EXPECT_EQ(enemy.skinnedMeshRenderers[3]->sharedMaterial, enemy.hitMaterial);
  s.Frames(2);  // past 0.1 s
  EXPECT_EQ(enemy.skinnedMeshRenderers[3]->sharedMaterial, enemy.defaultMaterial);
}

TEST(Enemy, AKillThroughAPieceOfTwoOrMoreStartsASlowMotionThatEndsAfterARealThirdOfASecond) {
  struct Case {
    float multiplier;
    bool kinematicDying;
    bool slowMotion;
  };
  // The first two cases sit on either side of the multiplier limit of 2. The third has a
  // multiplier that is high enough, but dying on the animation rules the slow motion out.
  for (const Case c : {Case{2.0f, false, true}, Case{1.99f, false, false}, Case{2.0f, true, false}}) {
    TargetScene s;
    Enemy& enemy = s.SpawnEnemy();
    enemy.tuning.kinematicDying = c.kinematicDying;
    s.Record(s.signals->OnEnemyDied, "enemy died");
    s.Record(enemy.OnDead, "dead");
    // Lets the ragdoll become active first, so a kinematic mode after the kill comes from the way
    // of dying and not from the first second.
    s.Run(1.1f);
    auto* head = enemy.ragrig()->FindMuscle("Head")->transform->Object().GetComponent<DamageableBodyPiece>();
    head->damageMultiplier = c.multiplier;
    s.Hit(enemy.Object(), 100, "Head");
    // The hub hears of the death before the enemy's own listeners do.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"enemy died", "dead"}));
    EXPECT_EQ(enemy.deadMaterial, enemy.skinnedMeshRenderers[0]->sharedMaterial);
    EXPECT_EQ(enemy.weaponMeshRenderer->sharedMaterial, enemy.deadMaterial);
    EXPECT_EQ(enemy.ragrig()->Mode(), c.kinematicDying ? PuppetMode::Kinematic : PuppetMode::Active);
    if (!c.kinematicDying) {
      EXPECT_EQ(enemy.ragrig()->pinWeight, 0.0f);
    }
    const rs::Clock& clock = s.world.GetClock();
    EXPECT_FLOAT_EQ(clock.TimeScale(), c.slowMotion ? 0.2f : 1.0f) << c.multiplier << " " << c.kinematicDying;
    // The physics step shrinks with the time scale, 0.02 * 0.2 = 0.004, so that physics still
    // steps as often per real second.
    EXPECT_FLOAT_EQ(clock.PhysicsStep(), c.slowMotion ? 0.004f : 0.02f);
    // Frames pass real time, so the slow motion ends between frame 20 (0.333 s) and frame 22
    // (0.367 s). Counted in slowed game time, 22 frames would be just 0.073 s.
    s.Frames(20);  // 0.333 s of real time
    EXPECT_FLOAT_EQ(clock.TimeScale(), c.slowMotion ? 0.2f : 1.0f);
    s.Frames(2);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(clock.PhysicsStep(), 0.02f);
  }
}

TEST(Enemy, ADeadEnemySinksAndIsRemovedSixSecondsAfterDeath) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy();
  s.Run(1.1f);
  s.Hit(enemy.Object(), 100);
  // Watches the object itself, since the enemy reference must not be used once the object is
  // removed.
  rs::Ref<rs::SceneObject> object = &enemy.Object();
  s.Run(2.95f);
  EXPECT_FALSE(enemy.ragrig()->muscles[0].rigidBody->IsKinematic());  // still limp
  // Now 3.05 s after death: the muscles turn kinematic and stop colliding, so the floor cannot
  // hold the body up while it sinks.
  s.Run(0.1f);
  for (const auto& m : enemy.ragrig()->muscles) {
    EXPECT_TRUE(m.rigidBody->IsKinematic()) << m.name;
    EXPECT_FALSE(m.rigidBody->DetectCollisions()) << m.name;
  }
  s.Run(2.85f);  // 5.9 s after death
  ASSERT_TRUE(object);
  EXPECT_LT(enemy.GetTransform().Position().y, -4.5f);
  s.Run(0.15f);
  EXPECT_FALSE(object);
}

TEST(Enemy, DeadEnemiesIgnoreFurtherShots) {
  TargetScene s;
  Enemy& enemy = s.SpawnEnemy();
  s.Hit(enemy.Object(), 100);
  const int health = enemy.currentHealth;
  // Recording starts after the kill, so an entry in the journal could come only from the second
  // shot.
  s.Record(s.signals->OnEnemyDied, "enemy died");
  s.Hit(enemy.Object(), 100);
  EXPECT_EQ(enemy.currentHealth, health);
  EXPECT_TRUE(s.journal.empty());
}

}  // namespace
}  // namespace game::test
