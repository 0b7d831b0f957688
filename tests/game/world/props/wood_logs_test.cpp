// Log piles: shot through their gate or rack, the gate swings up, the logs drop free and are
// pushed out of the front, and the pile is gone 5.55 s of real time later.
#include <gtest/gtest.h>

#include <cmath>

#include "game/flow/levels/level_description.h"
#include "game/flow/levels/prop_placement.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/props/wood_logs.h"
#include "platform/physics/rigid_body.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::kFrame;
using testing::PropScene;

class WoodLogsTest : public PropScene {
 protected:
  // Facing the player on +z, two hits to break.
  WoodLogs& Pile(float maxHealth = 2.0f) {
    rs::SceneObject& object = Spawn("LogPile", {0, 0, -6});
    PlacementValues values;
    values.tuned.Set("maxHealth", maxHealth);
    ApplyPropPlacement(object, values, {});
    return *object.GetComponent<WoodLogs>();
  }
  static bool Turned(const rs::Transform& transform, const glm::vec3& euler) {
    return std::abs(glm::dot(transform.LocalRotation(), rs::QuatFromEuler(euler))) > 0.9999f;
  }
  int LogsInFrontOf(const WoodLogs& pile, float z) const {
    int count = 0;
    for (const auto& log : pile.logs) count += log->GetTransform().Position().z > z ? 1 : 0;
    return count;
  }
};

TEST_F(WoodLogsTest, BreakingSwingsTheGateUpRollsTheLogsOutAndClearsThePile) {
  Floor();
  WoodLogs& pile = Pile();
  rs::Ref<rs::SceneObject> pileObject = &pile.Object();
  rs::Transform& gate = *pile.lid;
  rs::Transform& pusher = *pile.helperCollider;
  Run(kFrame);
  ASSERT_EQ(pile.logs.size(), 6u);
  const float front = gate.Position().z;

  // The gate's collider takes the shot for the pile; the logs stay put behind it.
  EXPECT_EQ(Shoot({0.2f, 0.7f, 0}, {0, 0.6f, front}), "Gate");
  EXPECT_FLOAT_EQ(pile.currentHealth, 1.0f);
  Run(0.5f);
  for (const auto& log : pile.logs) EXPECT_TRUE(log->IsKinematic());
  EXPECT_EQ(LogsInFrontOf(pile, front), 0);

  EXPECT_EQ(Shoot({0.2f, 0.7f, 0}, {0, 0.6f, front}), "Gate");
  EXPECT_TRUE(pile.isDead());
  for (const auto& log : pile.logs) {
    EXPECT_TRUE(log->IsDynamic());
    EXPECT_TRUE(log->DetectCollisions());
  }
  Run(0.4f);
  EXPECT_TRUE(Turned(gate, {-165, 0, 0}));
  Run(0.6f);
  EXPECT_NEAR(pusher.LocalPosition().z, WoodLogs::kHelperZ, 1e-4f);
  Run(2.0f);
  EXPECT_GE(LogsInFrontOf(pile, front), 4);  // rolled out through the open front

  // 5 s after the break the logs shrink away over half a second; the pile goes at 5.55 s.
  Run(1.9f);
  EXPECT_EQ(pile.logs[0]->GetTransform().LocalScale(), glm::vec3(1.0f));
  Run(0.6f);
  EXPECT_TRUE(pileObject);
  for (const auto& log : pile.logs) EXPECT_LT(log->GetTransform().LocalScale().x, 0.01f);
  Run(0.1f);
  EXPECT_FALSE(pileObject);
}

TEST_F(WoodLogsTest, ABlastOverSeveralOfThePilesCollidersHurtsItOnce) {
  WoodLogs& pile = Pile(1000.0f);
  auto& barrel = SpawnWith<ExplosiveBarrel>("ExplosiveBarrel", {3, 0, -6});
  barrel.tuning.damageOnExplosion = 100.0f;
  barrel.tuning.damageRadius = 4.0f;
  barrel.tuning.damageFallOffScale = 1.0f;
  rs::SceneObject& shooter = world.CreateObject("Bullet");
  Run(kFrame);

  barrel.TakeDamage(1, &shooter);
  // The rack's parts sit on the pile's origin, 3 units off: a quarter of the blast, once. The
  // gate, higher and further, would give less.
  const float lost = 1000.0f - pile.currentHealth;
  EXPECT_GT(lost, 0.0f);
  EXPECT_LE(lost, 25.0f);
}

}  // namespace
}  // namespace game
