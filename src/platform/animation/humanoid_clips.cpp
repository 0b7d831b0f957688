#include "platform/animation/humanoid_clips.h"

#include "platform/animation/humanoid_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rs::anim {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

BonePose& At(std::span<BonePose> pose, HumanoidBone bone) { return pose[static_cast<size_t>(bone)]; }

std::vector<std::string> AllBones() { return {kHumanoidBoneNames.begin(), kHumanoidBoneNames.end()}; }

// Arms a little away from the body and elbows a little bent, so the character does not stand
// like a plank.
void RelaxedArms(std::span<BonePose> pose, float outward, float elbow) {
  Rotate(At(pose, HumanoidBone::UpperArmL), {0.0f, 0.0f, -outward});
  Rotate(At(pose, HumanoidBone::UpperArmR), {0.0f, 0.0f, outward});
  Rotate(At(pose, HumanoidBone::LowerArmL), {elbow, 0.0f, 0.0f});
  Rotate(At(pose, HumanoidBone::LowerArmR), {elbow, 0.0f, 0.0f});
}

constexpr float kIdleLength = 3.6f;

void SampleIdle(float time, std::span<BonePose> pose) {
  const float breath = std::sin(kTau * time / kIdleLength);  // in on the rise
  At(pose, HumanoidBone::Hips).position.y += 0.006f * breath;
  Rotate(At(pose, HumanoidBone::Spine), {1.5f * breath, 0.0f, 0.0f});  // chest lifts back a touch
  Rotate(At(pose, HumanoidBone::Head), {-1.2f * breath, 0.0f, 0.0f});  // head stays level
  RelaxedArms(pose, 6.0f + 1.5f * breath, 10.0f);
}

constexpr float kWalkLength = 1.0f;

void SampleWalk(float time, std::span<BonePose> pose) {
  const float phase = kTau * time / kWalkLength;
  const float s = std::sin(phase);  // +1: left leg fully forward
  const float c = std::cos(phase);  // > 0: left leg swinging forward
  const float thigh = 26.0f;
  Rotate(At(pose, HumanoidBone::UpperLegL), {thigh * s, 0.0f, 0.0f});
  Rotate(At(pose, HumanoidBone::UpperLegR), {-thigh * s, 0.0f, 0.0f});
  // The knee folds most just after its thigh passes the vertical on the way forward, lifting
  // the foot clear, and is nearly straight again when the heel comes down and while it bears
  // the weight.
  const auto knee = [](float legPhase) {
    const float swing = std::max(0.0f, std::cos(legPhase - 0.5f));
    return -(5.0f + 50.0f * swing * swing);
  };
  Rotate(At(pose, HumanoidBone::LowerLegL), {knee(phase), 0.0f, 0.0f});
  Rotate(At(pose, HumanoidBone::LowerLegR), {knee(phase + kTau / 2), 0.0f, 0.0f});
  // Arms swing against the leg of their side.
  const float arm = 22.0f;
  Rotate(At(pose, HumanoidBone::UpperArmL), {-arm * s, 0.0f, -5.0f});
  Rotate(At(pose, HumanoidBone::UpperArmR), {arm * s, 0.0f, 5.0f});
  Rotate(At(pose, HumanoidBone::LowerArmL), {18.0f + 10.0f * std::max(0.0f, -s), 0.0f, 0.0f});
  Rotate(At(pose, HumanoidBone::LowerArmR), {18.0f + 10.0f * std::max(0.0f, s), 0.0f, 0.0f});
  // Hips highest as the legs pass each other, lowest with both feet down; the pelvis turns with
  // the forward leg and the shoulders turn the other way.
  BonePose& hips = At(pose, HumanoidBone::Hips);
  hips.position.y += -0.03f + 0.025f * std::cos(2.0f * phase);
  Rotate(hips, {0.0f, -6.0f * s, 2.0f * c});
  Rotate(At(pose, HumanoidBone::Spine), {-4.0f, 10.0f * s, -2.0f * c});
  Rotate(At(pose, HumanoidBone::Head), {2.0f, -4.0f * s, 0.0f});
}

}  // namespace

void RegisterHumanoidClips(ProceduralClips& clips) {
  clips.Register(std::make_shared<ProceduralClip>(std::string(kHumanoidIdleClip), kIdleLength, AllBones(), SampleIdle));
  clips.Register(std::make_shared<ProceduralClip>(std::string(kHumanoidWalkClip), kWalkLength, AllBones(), SampleWalk));
}

}  // namespace rs::anim
