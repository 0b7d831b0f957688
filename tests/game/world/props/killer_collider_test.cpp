// Killer colliders: whatever damageable thing touches one dies, judged by the touching
// collider's own object only.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/props/killer_collider.h"
#include "game/world/target/damageable_body_piece.h"
#include "game/world/target/target_scene.h"
#include "platform/physics/rigid_body.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::PropScene;
using testing::RecordingDamageable;

class KillerColliderTest : public PropScene {};

TEST_F(KillerColliderTest, KillsWhatLandsOnItButNotAColliderWhoseDamageableIsOnAParent) {
  Spawn("KillerCollider", {0, -3, 0});  // 4 x 1 x 4 from the tuning
  world.BeginBatch();
  // Its damageable on the very object whose collider lands.
  rs::SceneObject& crate = world.CreateObject("Crate");
  crate.GetTransform().SetPosition({-1, 0, 0});
  crate.AddComponent<rs::physics::BoxCollider>();
  crate.AddComponent<rs::physics::RigidBody>();
  auto& crateTarget = crate.AddComponent<RecordingDamageable>();
  // Its damageable one object up from the collider that lands (one body with its child's shape).
  rs::SceneObject& cart = world.CreateObject("Cart");
  cart.GetTransform().SetPosition({1, 0, 0});
  cart.AddComponent<rs::physics::RigidBody>();
  auto& cartTarget = cart.AddComponent<RecordingDamageable>();
  world.CreateObject("Wheel", &cart.GetTransform()).AddComponent<rs::physics::BoxCollider>();
  world.EndBatch();

  Run(1.5f);  // both have fallen onto it
  EXPECT_EQ(crateTarget.hits, std::vector<int>{KillerCollider::kKillDamage});
  EXPECT_EQ(crateTarget.sources, std::vector<std::string>{"KillerCollider"});
  EXPECT_TRUE(cartTarget.hits.empty());
  EXPECT_LT(cart.GetTransform().Position().y, -1.5f);  // it did land there
}

TEST(KillerCollider, AnEnemyTouchingItDiesThroughItsBodyPieceAndItsMultiplier) {
  test::TargetScene s;
  RegisterPropTemplates(s.world.Templates());
  Enemy& enemy = s.SpawnEnemy();
  std::vector<DamageableBodyPiece*> pieces;
  enemy.Object().GetComponentsInChildren(pieces, true);
  ASSERT_FALSE(pieces.empty());
  enemy.StageStarted();
  s.Run(1.2f);  // its ragdoll simulated by now; a kinematic one touches nothing that stands still

  // A kill zone round the enemy's feet.
  rs::SceneObject* killer = s.world.Spawn("KillerCollider");
  ASSERT_NE(killer, nullptr);
  killer->GetTransform().SetPosition(enemy.GetTransform().Position() + glm::vec3(0, 0.2f, 0));
  killer->GetComponent<rs::physics::BoxCollider>()->SetSize({1.5f, 0.4f, 1.5f});
  s.Run(0.3f);

  ASSERT_TRUE(enemy.isDead());
  // One hit, through whichever piece touched first, multiplied by that piece.
  bool matched = false;
  for (const DamageableBodyPiece* piece : pieces)
    matched |= enemy.currentHealth ==
               enemy.maxHealth - static_cast<int>(KillerCollider::kKillDamage * piece->damageMultiplier);
  EXPECT_TRUE(matched) << enemy.currentHealth;
}

}  // namespace
}  // namespace game
