/*
 * Lays out a humanoid skeleton as a tree of joints and builds it as scene objects. ParentBone
 * gives the tree, BoneOffset places each joint in its parent's space from the proportions, and
 * BuildHumanoidRig combines the two under a given root. The objects take their names from
 * kHumanoidBoneNames, the same list the humanoid clips use, which is how an animator finds them.
 */
#include "platform/animation/humanoid_rig.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace rs::anim {

// The hips are the root and return themselves, so a walk up the tree must stop there or it will
// never end.
HumanoidBone ParentBone(HumanoidBone bone) {
  switch (bone) {
    case HumanoidBone::Hips:
      return HumanoidBone::Hips;
    case HumanoidBone::Spine:
      return HumanoidBone::Hips;
    case HumanoidBone::Head:
      return HumanoidBone::Spine;
    case HumanoidBone::UpperArmL:
      return HumanoidBone::Spine;
    case HumanoidBone::LowerArmL:
      return HumanoidBone::UpperArmL;
    case HumanoidBone::UpperArmR:
      return HumanoidBone::Spine;
    case HumanoidBone::LowerArmR:
      return HumanoidBone::UpperArmR;
    case HumanoidBone::UpperLegL:
      return HumanoidBone::Hips;
    case HumanoidBone::LowerLegL:
      return HumanoidBone::UpperLegL;
    case HumanoidBone::UpperLegR:
      return HumanoidBone::Hips;
    case HumanoidBone::LowerLegR:
      return HumanoidBone::UpperLegR;
  }
  // Reached only by a value that is none of the enumerators.
  return HumanoidBone::Hips;
}

float HumanoidProportions::BoneLength(HumanoidBone bone) const {
  switch (bone) {
    case HumanoidBone::Hips:
      return pelvisLength;
    case HumanoidBone::Spine:
      return spineLength;
    case HumanoidBone::Head:
      return headLength;
    case HumanoidBone::UpperArmL:
    case HumanoidBone::UpperArmR:
      return upperArmLength;
    case HumanoidBone::LowerArmL:
    case HumanoidBone::LowerArmR:
      return lowerArmLength;
    case HumanoidBone::UpperLegL:
    case HumanoidBone::UpperLegR:
      return upperLegLength;
    case HumanoidBone::LowerLegL:
    case HumanoidBone::LowerLegR:
      return lowerLegLength;
  }
  return 0.0f;
}

float HumanoidProportions::BoneRadius(HumanoidBone bone) const {
  switch (bone) {
    case HumanoidBone::Hips:
      return pelvisRadius;
    case HumanoidBone::Spine:
      return spineRadius;
    case HumanoidBone::Head:
      return headRadius;
    case HumanoidBone::UpperArmL:
    case HumanoidBone::UpperArmR:
      return upperArmRadius;
    case HumanoidBone::LowerArmL:
    case HumanoidBone::LowerArmR:
      return lowerArmRadius;
    case HumanoidBone::UpperLegL:
    case HumanoidBone::UpperLegR:
      return upperLegRadius;
    case HumanoidBone::LowerLegL:
    case HumanoidBone::LowerLegR:
      return lowerLegRadius;
  }
  return 0.0f;
}

// Offsets are from the parent's joint, not from the ground. The hips sit one full leg above the
// root, so straight legs end at its origin: with leg parts of 0.45 and 0.4 the hips are at 0.85,
// the knees at 0.4 and the leg ends at 0.
glm::vec3 HumanoidProportions::BoneOffset(HumanoidBone bone) const {
  // Measured up from the spine's joint: a spine of 0.5 with a drop of 0.1 puts the shoulders at
  // 0.4.
  const float shoulderY = spineLength - shoulderDrop;
  switch (bone) {
    case HumanoidBone::Hips:
      return {0.0f, upperLegLength + lowerLegLength, 0.0f};
    case HumanoidBone::Spine:
      return {0.0f, pelvisLength, 0.0f};
    case HumanoidBone::Head:
      return {0.0f, spineLength, 0.0f};
    case HumanoidBone::UpperArmL:
      return {-shoulderHalfWidth, shoulderY, 0.0f};
    case HumanoidBone::UpperArmR:
      return {shoulderHalfWidth, shoulderY, 0.0f};
    case HumanoidBone::LowerArmL:
    case HumanoidBone::LowerArmR:
      return {0.0f, -upperArmLength, 0.0f};
    case HumanoidBone::UpperLegL:
      return {-hipHalfWidth, 0.0f, 0.0f};
    case HumanoidBone::UpperLegR:
      return {hipHalfWidth, 0.0f, 0.0f};
    case HumanoidBone::LowerLegL:
    case HumanoidBone::LowerLegR:
      return {0.0f, -upperLegLength, 0.0f};
  }
  return glm::vec3(0.0f);
}

// Adds the lengths along one straight line from leg end to head top; the radii are not counted.
float HumanoidProportions::StandingHeight() const {
  return upperLegLength + lowerLegLength + pelvisLength + spineLength + headLength;
}

// The direction in which a bone extends from its joint, in its own space: the trunk and head go
// up, the limbs hang down. It must agree with the signs in BoneOffset, where a lower arm starts at
// minus the upper arm's length.
glm::vec3 BoneAxis(HumanoidBone bone) {
  switch (bone) {
    case HumanoidBone::Hips:
    case HumanoidBone::Spine:
    case HumanoidBone::Head:
      return {0.0f, 1.0f, 0.0f};
    default:
      return {0.0f, -1.0f, 0.0f};
  }
}

HumanoidRig BuildHumanoidRig(SceneObject& root, const HumanoidProportions& proportions) {
  HumanoidRig rig;
  rig.proportions = proportions;
  World& world = root.GetWorld();
  // Parents come before their children in HumanoidBone order.
  for (size_t i = 0; i < kHumanoidBoneCount; ++i) {
    const auto bone = static_cast<HumanoidBone>(i);
    // The hips need their own case because ParentBone returns the hips themselves, which do not
    // exist yet. For the others the parent's entry was filled in an earlier pass.
    Transform* parent = bone == HumanoidBone::Hips ? &root.GetTransform() : rig.Bone(ParentBone(bone));
    SceneObject& object = world.CreateObject(std::string(kHumanoidBoneNames[i]), parent);
    object.GetTransform().SetLocalPosition(proportions.BoneOffset(bone));
    rig.bones[i] = TransformRef(&object.GetTransform());
  }
  return rig;
}

}  // namespace rs::anim
