/*
 * Ties a follower to a transform that is not its real parent, then moves, turns, reparents or
 * destroys that transform and checks where the follower stands. Binding happens either through the
 * fakeParent field before the first frame or through SetFakeParent later. The follower catches up
 * only when the world runs a frame, so each change is followed by one before the checks.
 */
#include "game/world/player/fake_child.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  // The absolute value accepts q and -q alike. The tolerance lets through a difference of about
  // half a degree.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

struct Rig {
  rs::World world;
  rs::SceneObject& parent = world.CreateObject("FakeParent");
  rs::SceneObject& follower = world.CreateObject("Follower");
  game::FakeChild* fakeChild = nullptr;

  explicit Rig(bool bind = true, glm::vec3 followerAt = {0, 0, -2}) {
    // Placed before the first frame, because the offset to the fake parent is taken from where the
    // follower stands when it is bound.
    follower.GetTransform().SetPosition(followerAt);
    fakeChild = &follower.AddComponent<game::FakeChild>();
    if (bind) fakeChild->fakeParent = rs::TransformRef(&parent.GetTransform());
    world.Frame(kFrame);  // Start binds to the authored fake parent
  }
};

TEST(FakeChild, WithoutAFakeParentTheFollowerNeverMoves) {
  Rig rig(false, {3, 1, 4});
  rig.follower.GetTransform().SetLocalRotation(Yaw(30));
  for (int i = 0; i < 5; ++i) rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), {3, 1, 4});
  ExpectSameRotation(rig.follower.GetTransform().LocalRotation(), Yaw(30));
}

TEST(FakeChild, MovingTheFakeParentCarriesTheFollowerAlong) {
  Rig rig;
  rig.parent.GetTransform().SetPosition({1, 0, 0});
  rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), {1, 0, -2});
}

TEST(FakeChild, TurningTheFakeParentSwingsTheFollowerAroundItAndTurnsItBack) {
  Rig rig;
  rig.parent.GetTransform().SetLocalRotation(Yaw(90));
  rig.world.Frame(kFrame);
  // The follower stood 2 in front (-z); a quarter turn about +y takes it 2 to the side.
  ExpectNear(rig.follower.GetTransform().Position(), {-2, 0, 0});
  // The follower takes the inverse of the fake parent's turn; a real child would end at +90.
  ExpectSameRotation(rig.follower.GetTransform().LocalRotation(), Yaw(-90));
}

TEST(FakeChild, BindingKeepsTheFollowersRotationButMovesAFollowerThatWasTurned) {
  // Right after binding the follower's rotation stays; its position stays only when that
  // rotation was the identity.
  Rig rig(false);
  // The rig's first frame has passed unbound, so the rotation is already in place when
  // SetFakeParent binds.
  rig.follower.GetTransform().SetLocalRotation(Yaw(90));
  rig.fakeChild->SetFakeParent(&rig.parent.GetTransform());
  rig.world.Frame(kFrame);
  ExpectSameRotation(rig.follower.GetTransform().LocalRotation(), Yaw(90));
  // The offset (0, 0, -2) is turned by the inverse of the follower's own yaw: -90 degrees about +y
  // takes it to (2, 0, 0).
  ExpectNear(rig.follower.GetTransform().Position(), {2, 0, 0});
}

TEST(FakeChild, ATurnOfTheFakeParentsOwnParentIsNotFollowedButItsMoveIs) {
  Rig rig;
  rs::SceneObject& grandParent = rig.world.CreateObject("GrandParent");
  rig.parent.GetTransform().SetParent(&grandParent.GetTransform());
  // This changes the fake parent's world rotation but not its local one. Its world position stays
  // too, since it sits at the grandparent's origin.
  grandParent.GetTransform().SetLocalRotation(Yaw(90));
  rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), {0, 0, -2});

  grandParent.GetTransform().SetPosition({0, 5, 0});
  rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), {0, 5, -2});
}

TEST(FakeChild, AFakeParentThatIsDestroyedLeavesTheFollowerWhereItWas) {
  Rig rig;
  rig.parent.GetTransform().SetPosition({1, 0, 0});
  rig.world.Frame(kFrame);
  rig.world.Destroy(rig.parent);
  // Two frames, so at least one full update runs with the fake parent gone, even if its removal
  // waits for the end of a frame.
  rig.world.Frame(kFrame);
  rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), {1, 0, -2});
  EXPECT_FALSE(rig.fakeChild->fakeParent);
}

TEST(FakeChild, SettingNoFakeParentUnbindsTheFollowerWhereItIs) {
  Rig rig;
  rig.parent.GetTransform().SetPosition({1, 0, 0});
  rig.world.Frame(kFrame);
  const glm::vec3 at = rig.follower.GetTransform().Position();
  rig.fakeChild->SetFakeParent(nullptr);
  EXPECT_FALSE(rig.fakeChild->fakeParent);
  // Moved after unbinding: a follower still tied to it would go to x = 5.
  rig.parent.GetTransform().SetPosition({5, 0, 0});
  rig.world.Frame(kFrame);
  ExpectNear(rig.follower.GetTransform().Position(), at);
}

TEST(FakeChild, RotatePointAroundPivotTurnsTheOffsetOnly) {
  const glm::vec3 p = game::FakeChild::RotatePointAroundPivot({1, 2, 0}, {1, 0, 0},
                                                              glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  // The offset from the pivot is (0, 2, 0); a quarter turn about +z makes it (-2, 0, 0), and
  // adding the pivot back gives (-1, 0, 0).
  ExpectNear(p, {-1, 0, 0});
}

}  // namespace
