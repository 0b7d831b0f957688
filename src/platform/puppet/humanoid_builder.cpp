#include "platform/puppet/humanoid_builder.h"

#include <array>
#include <numeric>

#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/joint.h"

namespace rs::puppet {
namespace {

using physics::JointLimits;
using physics::JointType;

enum Bone {
  kHips,
  kSpine,
  kHead,
  kUpperArmL,
  kLowerArmL,
  kUpperArmR,
  kLowerArmR,
  kUpperLegL,
  kLowerLegL,
  kUpperLegR,
  kLowerLegR,
  kBoneCount
};

struct BoneSpec {
  const char* name;
  int parent;
  int end;       // the bone the segment reaches, or -1: it carries on the parent's direction
  float radius;  // at a 1.6-unit head height
  float mass;    // share of the total
  JointType joint;
  JointLimits limits;
};

// Limits in radians. Hinges bend about the character's right (+x when facing -z): a knee
// folds back (negative), an elbow forward (positive).
constexpr std::array<BoneSpec, kBoneCount> kSpecs{{
    {"Hips", -1, kSpine, 0.12f, 0.16f, JointType::ConeTwist, {}},
    {"Spine", kHips, kHead, 0.13f, 0.24f, JointType::ConeTwist, {0, 0, 0.3f, 0.5f, 0.3f}},
    {"Head", kSpine, -1, 0.11f, 0.08f, JointType::ConeTwist, {0, 0, 0.6f, 0.5f, 0.4f}},
    {"UpperArm.L", kSpine, kLowerArmL, 0.05f, 0.03f, JointType::ConeTwist, {0, 0, 0.8f, 1.4f, 1.4f}},
    {"LowerArm.L", kUpperArmL, -1, 0.045f, 0.025f, JointType::Hinge, {0.0f, 2.3f}},
    {"UpperArm.R", kSpine, kLowerArmR, 0.05f, 0.03f, JointType::ConeTwist, {0, 0, 0.8f, 1.4f, 1.4f}},
    {"LowerArm.R", kUpperArmR, -1, 0.045f, 0.025f, JointType::Hinge, {0.0f, 2.3f}},
    {"UpperLeg.L", kHips, kLowerLegL, 0.075f, 0.11f, JointType::ConeTwist, {0, 0, 0.4f, 1.2f, 0.6f}},
    {"LowerLeg.L", kUpperLegL, -1, 0.06f, 0.06f, JointType::Hinge, {-2.3f, 0.0f}},
    {"UpperLeg.R", kHips, kLowerLegR, 0.075f, 0.11f, JointType::ConeTwist, {0, 0, 0.4f, 1.2f, 0.6f}},
    {"LowerLeg.R", kUpperLegR, -1, 0.06f, 0.06f, JointType::Hinge, {-2.3f, 0.0f}},
}};

// The smallest turn taking `from` onto `to` (unit vectors).
glm::quat Turn(const glm::vec3& from, const glm::vec3& to) {
  const float d = glm::dot(from, to);
  if (d > 0.9999f) return glm::quat(1, 0, 0, 0);
  if (d < -0.9999f)
    return glm::angleAxis(glm::pi<float>(), std::abs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1));
  return glm::normalize(glm::quat(1.0f + d, glm::cross(from, to)));
}

struct Segment {
  glm::vec3 start;
  glm::vec3 direction;
  float length;
};

// Segments from the bind pose: each bone reaches its end bone, or carries on its parent's
// direction (lower limbs reach as far as the upper ones; shins reach the ground).
std::array<Segment, kBoneCount> Segments(const std::array<Transform*, kBoneCount>& bones, const Transform& skeleton,
                                         float size) {
  const glm::vec3 up = skeleton.Up();
  const float groundHeight = glm::dot(skeleton.Position(), up);
  std::array<Segment, kBoneCount> segments{};
  for (int i = 0; i < kBoneCount; ++i) {
    const BoneSpec& spec = kSpecs[i];
    Segment& s = segments[i];
    s.start = bones[i]->Position();
    if (spec.end >= 0) {
      const glm::vec3 span = bones[spec.end]->Position() - s.start;
      s.length = glm::length(span);
      s.direction = s.length > 1e-4f ? span / s.length : up;
    } else if (i == kHead) {
      s.direction = up;
      s.length = 2.4f * spec.radius * size;
    } else {
      const Segment& parent = segments[spec.parent];
      s.direction = parent.direction;
      s.length = parent.length;
      const float drop = -glm::dot(s.direction, up);
      if (i == kLowerLegL || i == kLowerLegR) {
        if (drop > 0.5f) s.length = (glm::dot(s.start, up) - groundHeight) / drop;
      }
    }
    s.length = std::max(s.length, 2.0f * spec.radius * size);
  }
  return segments;
}

// Bone i's body, capsule and joint to its parent's, and the muscle that drives it.
void AddMuscle(Puppet& puppet, SceneObject& puppetObject, int i, const Segment& s, Transform& bone,
               const glm::vec3& right, float size, float massTotal, const HumanoidPuppetOptions& options) {
  World& world = puppetObject.GetWorld();
  const BoneSpec& spec = kSpecs[i];
  SceneObject& o = world.CreateObject(spec.name, &puppetObject.GetTransform());
  o.SetLayer(puppetObject.Layer());
  // The body's y runs along the limb; its twist stays as close to the bone's as it can.
  const glm::quat boneRotation = bone.Rotation();
  const glm::quat bodyRotation = Turn(boneRotation * glm::vec3(0, 1, 0), s.direction) * boneRotation;
  o.GetTransform().SetPositionAndRotation(s.start, bodyRotation);
  auto& capsule = o.AddComponent<physics::CapsuleCollider>();
  capsule.SetRadius(spec.radius * size);
  capsule.SetHeight(s.length);
  capsule.SetCenter({0.0f, 0.5f * s.length, 0.0f});
  auto& body = o.AddComponent<physics::RigidBody>();
  body.SetMass(options.totalMass * spec.mass / massTotal);
  body.SetKinematic(options.mode == PuppetMode::Kinematic);
  body.SetDrag(0.5f);
  body.SetAngularDrag(0.5f);

  Muscle m;
  m.name = spec.name;
  m.rigidBody = Ref<physics::RigidBody>(&body);
  m.transform = TransformRef(&o.GetTransform());
  m.target = TransformRef(&bone);
  m.parent = spec.parent;
  m.targetOffset = glm::inverse(boneRotation) * bodyRotation;
  puppet.muscles.push_back(std::move(m));

  if (spec.parent >= 0) {
    // Joint axes in the body's frame: twist along the limb; hinges and swings about the
    // character's right, which the limb's bend follows.
    const glm::quat toLocal = glm::inverse(bodyRotation);
    const glm::vec3 axis = spec.joint == JointType::Hinge ? toLocal * right : glm::vec3(0, 1, 0);
    const glm::vec3 swing = toLocal * right;
    o.AddComponent<physics::Joint>().Connect(*puppet.muscles[spec.parent].rigidBody, spec.joint, glm::vec3(0.0f), axis,
                                             swing, spec.limits);
  }
}

}  // namespace

Puppet* BuildHumanoidPuppet(SceneObject& puppetObject, Transform& skeleton, const HumanoidPuppetOptions& options) {
  std::array<Transform*, kBoneCount> bones{};
  std::string missing;
  for (int i = 0; i < kBoneCount; ++i) {
    bones[i] = skeleton.Object().Name() == kSpecs[i].name ? &skeleton : skeleton.FindDeep(kSpecs[i].name);
    if (!bones[i]) missing += missing.empty() ? kSpecs[i].name : std::string(", ") + kSpecs[i].name;
  }
  RS_CHECK_OR_RETURN_VALUE(missing.empty(), nullptr, "Cannot build a puppet on '{}': the skeleton '{}' has no bone {}",
                           puppetObject.Name(), skeleton.Object().Name(), missing);

  // The skeleton's height over its feet sizes every capsule.
  const glm::vec3 up = skeleton.Up();
  const float size = std::max(0.1f, glm::dot(bones[kHead]->Position(), up) - glm::dot(skeleton.Position(), up)) / 1.6f;
  const std::array<Segment, kBoneCount> segments = Segments(bones, skeleton, size);
  const glm::vec3 right = skeleton.Right();
  const float massTotal =
      std::accumulate(kSpecs.begin(), kSpecs.end(), 0.0f, [](float a, const BoneSpec& b) { return a + b.mass; });
  World& world = puppetObject.GetWorld();
  world.BeginBatch();
  Puppet& puppet = puppetObject.AddComponent<Puppet>();
  for (int i = 0; i < kBoneCount; ++i)
    AddMuscle(puppet, puppetObject, i, segments[i], *bones[i], right, size, massTotal, options);
  puppet.SetMode(options.mode);
  world.EndBatch();
  return &puppet;
}

}  // namespace rs::puppet
