/*
 * Builds a humanoid rig under a root object and checks its hierarchy by bone name, its lookup by
 * enum, and the geometry of its rest pose. The root stands away from the origin, so geometry is
 * measured relative to it; code that ignored the root's place would fail these checks.
 */
#include <gtest/gtest.h>

#include "platform/animation/humanoid_rig.h"
#include "platform/core/world.h"

namespace rs::anim {
namespace {

TEST(HumanoidRig, BuildsTheNamedHierarchyStandingOnTheFloor) {
  World world;
  SceneObject& root = world.CreateObject("Enemy");
  root.GetTransform().SetPosition({3, 0, -2});
  HumanoidRig rig = BuildHumanoidRig(root);

  Transform& r = root.GetTransform();
  struct Expect {
    const char* bone;
    const char* parent;
  };
  // Only the first entry names its type. The list's element type is deduced from it, because bare
  // braces give the compiler nothing to deduce from.
  for (const Expect& e : {Expect{"Hips", "Enemy"},
                          {"Spine", "Hips"},
                          {"Head", "Spine"},
                          {"UpperArm.L", "Spine"},
                          {"LowerArm.L", "UpperArm.L"},
                          {"UpperArm.R", "Spine"},
                          {"LowerArm.R", "UpperArm.R"},
                          {"UpperLeg.L", "Hips"},
                          {"LowerLeg.L", "UpperLeg.L"},
                          {"UpperLeg.R", "Hips"},
                          {"LowerLeg.R", "UpperLeg.R"}}) {
    Transform* bone = r.FindDeep(e.bone);
    // Stops the test on a missing bone, since the next line dereferences it.
    ASSERT_NE(bone, nullptr) << e.bone;
    EXPECT_EQ(bone->Parent()->Object().Name(), e.parent) << e.bone;
  }
  EXPECT_EQ(rig.Bone(HumanoidBone::LowerArmR), r.FindDeep("LowerArm.R"));

  // Feet on the floor, top of the head about 1.8 up, left side at -x (the character faces -z).
  const HumanoidProportions& p = rig.proportions;
  // Takes the bone's local tip, its axis times its length, to world space and subtracts the root's
  // position, so a y of 0 means floor level.
  auto farEnd = [&](HumanoidBone b) {
    return rig.Bone(b)->TransformPoint(BoneAxis(b) * p.BoneLength(b)) - r.Position();
  };
  EXPECT_NEAR(farEnd(HumanoidBone::LowerLegL).y, 0.0f, 1e-5f);
  EXPECT_NEAR(farEnd(HumanoidBone::LowerLegR).y, 0.0f, 1e-5f);
  EXPECT_NEAR(farEnd(HumanoidBone::Head).y, 1.8f, 0.05f);
  EXPECT_NEAR(p.StandingHeight(), farEnd(HumanoidBone::Head).y, 1e-5f);
  // The root is at x = 3, so left and right are judged against that and not against 0.
  EXPECT_LT(rig.Bone(HumanoidBone::UpperArmL)->Position().x, r.Position().x);
  EXPECT_GT(rig.Bone(HumanoidBone::UpperLegR)->Position().x, r.Position().x);
  // Each limb bone's far end is where its child starts.
  EXPECT_NEAR(
      glm::distance(farEnd(HumanoidBone::UpperLegL), rig.Bone(HumanoidBone::LowerLegL)->Position() - r.Position()),
      0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(farEnd(HumanoidBone::Spine), rig.Bone(HumanoidBone::Head)->Position() - r.Position()), 0.0f,
              1e-5f);
}

}  // namespace
}  // namespace rs::anim
