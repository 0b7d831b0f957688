#pragma once
// The humanoid skeleton every enemy is animated on: eleven bones as child scene objects, named
// so that clips and the ragdoll puppet find them. y is up, the character faces -z (its right is
// +x, so the ".L" side is at -x); feet rest at y = 0 under the root.
//
// At rest every bone has the identity local rotation. The spine and head point up their local
// +y, arms and legs hang down their local -y, so a positive x rotation swings a limb forward
// and a positive x rotation of the spine leans it back.
#include "platform/core/ref.h"
#include "platform/core/transform.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rs {
class SceneObject;
}

namespace rs::anim {

enum class HumanoidBone : uint8_t {
  Hips,
  Spine,
  Head,
  UpperArmL,
  LowerArmL,
  UpperArmR,
  LowerArmR,
  UpperLegL,
  LowerLegL,
  UpperLegR,
  LowerLegR,
};
inline constexpr size_t kHumanoidBoneCount = 11;

// The scene object names, indexed by HumanoidBone.
inline constexpr std::array<std::string_view, kHumanoidBoneCount> kHumanoidBoneNames = {
    "Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L", "UpperArm.R",
    "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};

constexpr std::string_view BoneName(HumanoidBone bone) { return kHumanoidBoneNames[static_cast<size_t>(bone)]; }
// The bone's parent bone; Hips, which hangs off the root, gives itself.
HumanoidBone ParentBone(HumanoidBone bone);

// Sizes in world units. The defaults make a character about 1.8 tall.
struct HumanoidProportions {
  float upperLegLength = 0.46f;
  float lowerLegLength = 0.46f;  // knee to sole
  float hipHalfWidth = 0.1f;     // hip joints either side of the hips' origin
  float pelvisLength = 0.15f;    // hips' origin up to the spine's origin
  float spineLength = 0.42f;     // spine's origin up to the neck
  float headLength = 0.31f;      // neck to the top of the head
  float shoulderHalfWidth = 0.2f;
  float shoulderDrop = 0.04f;  // shoulders sit this far below the neck
  float upperArmLength = 0.3f;
  float lowerArmLength = 0.3f;  // elbow to finger tips

  // Suggested radii for a body (capsule) around each bone.
  float pelvisRadius = 0.13f;
  float spineRadius = 0.14f;
  float headRadius = 0.11f;
  float upperArmRadius = 0.055f;
  float lowerArmRadius = 0.045f;
  float upperLegRadius = 0.075f;
  float lowerLegRadius = 0.06f;

  // From the bone's origin to its far end (Hips: to the spine's origin).
  float BoneLength(HumanoidBone bone) const;
  float BoneRadius(HumanoidBone bone) const;
  // The bone's origin relative to its parent bone (Hips: relative to the root).
  glm::vec3 BoneOffset(HumanoidBone bone) const;
  float StandingHeight() const;
};

// The unit direction, in the bone's own local space, from its origin to its far end.
glm::vec3 BoneAxis(HumanoidBone bone);

struct HumanoidRig {
  HumanoidProportions proportions;
  std::array<Ref<Transform>, kHumanoidBoneCount> bones;

  Transform* Bone(HumanoidBone bone) const { return bones[static_cast<size_t>(bone)].Get(); }
};

// Creates the eleven bones under `root` in their rest pose.
HumanoidRig BuildHumanoidRig(SceneObject& root, const HumanoidProportions& proportions = {});

}  // namespace rs::anim
