// Barrels: one blast per barrel, each target once per blast, and chains that run nested inside
// the blast that set them off.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/props/explosive_barrel.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/damageable_body_piece.h"
#include "platform/render/particle_system.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::kFrame;
using testing::PropScene;

std::vector<int> Sorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

class ExplosiveBarrelTest : public PropScene {
 protected:
  // Radius 4, full damage 100 falling linearly to 0 at the radius.
  ExplosiveBarrel& Barrel(const glm::vec3& position) {
    auto& barrel = SpawnWith<ExplosiveBarrel>("ExplosiveBarrel", position);
    barrel.tuning.damageOnExplosion = 100.0f;
    barrel.tuning.damageRadius = 4.0f;
    barrel.tuning.damageFallOffScale = 1.0f;
    return barrel;
  }
};

TEST_F(ExplosiveBarrelTest, ABlastDamagesWhatIsAroundWithFallOffAndRemovesTheBarrel) {
  ExplosiveBarrel& barrel = Barrel({0, 0, 0});
  auto& near = Target("Near", {1, 0, 0});
  auto& far = Target("Far", {3, 0, 0});
  auto& outside = Target("Outside", {8, 0, 0});
  rs::Ref<rs::ParticleSystem> boom = barrel.boomParticle;
  rs::Ref<rs::SceneObject> barrelObject = &barrel.Object();
  rs::SceneObject& shooter = world.CreateObject("Bullet");
  Run(kFrame);

  barrel.TakeDamage(1, &shooter);
  EXPECT_FALSE(barrelObject);
  EXPECT_EQ(near.hits, std::vector<int>{75});
  EXPECT_EQ(near.sources, std::vector<std::string>{"ExplosiveBarrel"});
  EXPECT_EQ(far.hits, std::vector<int>{25});
  EXPECT_TRUE(outside.hits.empty());

  // The blast effect stays where the barrel was, plays, and goes 4 s later.
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(boom->IsPlaying());
  Run(3.9f);
  EXPECT_TRUE(boom);
  Run(0.2f);
  EXPECT_FALSE(boom);
}

TEST_F(ExplosiveBarrelTest, AnEnemyWithSeveralPiecesInTheBlastIsHurtOnce) {
  Barrel({0, 0, 0});
  world.BeginBatch();
  rs::SceneObject& enemyObject = world.CreateObject("Enemy");
  auto& enemy = enemyObject.AddComponent<BaseEntity>();
  enemy.maxHealth = 1000;
  for (float y : {0.5f, 1.0f, 1.5f}) {
    rs::SceneObject& piece = world.CreateObject("Piece", &enemyObject.GetTransform());
    piece.GetTransform().SetPosition({2, y, 0});
    piece.AddComponent<rs::physics::BoxCollider>().SetSize(glm::vec3(0.3f));
    piece.AddComponent<DamageableBodyPiece>();
  }
  world.EndBatch();
  Run(kFrame);

  world.FindComponent<ExplosiveBarrel>()->TakeDamage(5, &enemyObject);
  const int lost = 1000 - enemy.currentHealth;
  EXPECT_GT(lost, 0);
  EXPECT_LE(lost, 50);  // one piece's share at two units or more, never the sum of three
}

TEST_F(ExplosiveBarrelTest, ChainsRunInsideTheBlastThatSetThemOffAndEachBarrelGoesOffOnce) {
  // A sets off B, B sets off C (out of A's reach); B's blast finds A again, already spent.
  Barrel({0, 0, 0});
  ExplosiveBarrel& b = Barrel({2, 0, 0});
  Barrel({5, 0, 0});
  auto& nearA = Target("NearA", {-1, 0, 0});        // in A's and B's reach
  auto& nearC = Target("NearC", {7.5f, 0, 0});      // in C's reach only
  auto& nearAll = Target("NearAll", {2.5f, 0, 0});  // in reach of all three
  rs::SceneObject& shooter = world.CreateObject("Bullet");
  Run(kFrame);

  ExplosiveBarrel* a = world.FindComponent<ExplosiveBarrel>();
  ASSERT_NE(a, &b);
  a->TakeDamage(1, &shooter);

  std::vector<ExplosiveBarrel*> left;
  world.FindComponents(left);
  EXPECT_TRUE(left.empty());
  // One hit per blast that reaches a target, whatever order the blasts found them in.
  EXPECT_EQ(Sorted(nearA.hits), (std::vector<int>{25, 75}));
  EXPECT_EQ(nearC.hits, std::vector<int>{37});
  EXPECT_EQ(Sorted(nearAll.hits), (std::vector<int>{37, 37, 87}));
}

}  // namespace
}  // namespace game
