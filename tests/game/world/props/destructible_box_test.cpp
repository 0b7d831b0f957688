// Crates: one solid thing until the hit that breaks them, then boards flying away from the shot
// and the wreck cleared five seconds later.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/levels/level_description.h"
#include "game/flow/levels/prop_placement.h"
#include "game/world/props/destructible_box.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::kFrame;
using testing::PropScene;

class DestructibleBoxTest : public PropScene {};

TEST_F(DestructibleBoxTest, HoldsTogetherUntilTheBreakingHitThenBurstsAwayFromTheShot) {
  Floor();
  rs::SceneObject& boxObject = Spawn("DestructibleBox", {0, 0, -6});
  PlacementValues values;
  values.tuned.Set("maxHealth", 2.5f);
  ApplyPropPlacement(boxObject, values, {});
  DestructibleBox& box = *boxObject.GetComponent<DestructibleBox>();
  // Turns false when the wreck is removed, which the end of the test checks without touching the
  // box again.
  rs::Ref<rs::SceneObject> wreck = &boxObject;
  Run(kFrame);
  ASSERT_EQ(box.pieces.size(), 12u);

  const glm::vec3 eye{0.2f, 0.7f, 0};
  const glm::vec3 aim{0, 0.5f, -6};
  // A board counts as held only when it is both kinematic and without collisions: physics does not
  // move it, and it does not collide with the boards around it.
  auto piecesHeld = [&] {
    for (const auto& piece : box.pieces)
      if (!piece->IsKinematic() || piece->DetectCollisions()) return false;
    return true;
  };
  std::vector<glm::vec3> start;
  // The positions at rest serve twice: to show that the first two hits move nothing, and to
  // measure how far each board flies later.
  for (const auto& piece : box.pieces) start.push_back(piece->GetTransform().Position());

  // 2.5 health: two hits of 1 leave it standing, the boards never take a shot themselves.
  for (int shot = 1; shot <= 2; ++shot) {
    // Shoot gives the name of what was struck; it must be the box as a whole and not one of its
    // boards.
    EXPECT_EQ(Shoot(eye, aim), "DestructibleBox") << shot;
    Run(0.5f);
    EXPECT_TRUE(piecesHeld()) << shot;
  }
  EXPECT_FLOAT_EQ(box.currentHealth, 0.5f);
  // Compared exactly and not within a tolerance, since a held board must not have moved at all.
  for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(box.pieces[i]->GetTransform().Position(), start[i]);

  // The third hit takes 0.5 to -0.5 and breaks the box.
  EXPECT_EQ(Shoot(eye, aim), "DestructibleBox");
  EXPECT_TRUE(box.isDead());
  EXPECT_FALSE(boxObject.GetComponent<rs::physics::Collider>()->IsEnabled());
  Run(0.3f);
  // Every board flies free, away from where the shot struck the front.
  const glm::vec3 struck{0, 0.5f, -6 + 0.55f};
  // The distance to the struck point must have grown by more than 0.2 for each board, so one that
  // merely drops in place or flies towards the shooter fails.
  for (size_t i = 0; i < start.size(); ++i) {
    rs::physics::RigidBody& piece = *box.pieces[i];
    EXPECT_TRUE(piece.IsDynamic()) << i;
    EXPECT_TRUE(piece.DetectCollisions()) << i;
    EXPECT_GT(glm::distance(piece.GetTransform().Position(), struck), glm::distance(start[i], struck) + 0.2f) << i;
  }

  box.TakeDamage(5, nullptr);  // a broken box ignores hits
  // Still at -0.5 and not at -5.5, so the late hit was not even counted.
  EXPECT_FLOAT_EQ(box.currentHealth, -0.5f);
  // 0.3 s and 4.5 s make 4.8 s since the break, just under five; the next 0.3 s go past it.
  Run(4.5f);
  EXPECT_TRUE(wreck);
  Run(0.3f);
  EXPECT_FALSE(wreck);
}

TEST_F(DestructibleBoxTest, ABoxGivenNoPiecesIsMadeOfEveryBodyUnderIt) {
  // The batch holds creation back until the lid and the nail are in place, so the box can find
  // them when it is created.
  world.BeginBatch();
  rs::SceneObject& root = world.CreateObject("Crate");
  root.AddComponent<rs::physics::BoxCollider>();
  auto& box = root.AddComponent<DestructibleBox>();
  box.maxHealth = 1.0f;
  rs::SceneObject& lid = world.CreateObject("Lid", &root.GetTransform());
  lid.AddComponent<rs::physics::BoxCollider>();
  auto& lidBody = lid.AddComponent<rs::physics::RigidBody>();
  rs::SceneObject& nail = world.CreateObject("Nail", &lid.GetTransform());
  nail.AddComponent<rs::physics::BoxCollider>();
  auto& nailBody = nail.AddComponent<rs::physics::RigidBody>();
  world.EndBatch();

  // The nail sits under the lid and not directly under the box, so the search has to go through
  // all levels; a parent comes before its child.
  ASSERT_EQ(box.pieces.size(), 2u);
  EXPECT_EQ(box.pieces[0].Get(), &lidBody);
  EXPECT_EQ(box.pieces[1].Get(), &nailBody);
  // No frame has run since the batch ended, so the pieces are already held once creation is done.
  EXPECT_TRUE(nailBody.IsKinematic());
  EXPECT_FALSE(nailBody.DetectCollisions());
}

}  // namespace
}  // namespace game
