#pragma once
// The humanoid's cyclic clips, as code on the bones of humanoid_rig.h:
//   "HumanoidIdle": breathing, 3.6 s loop.
//   "HumanoidWalk": one stride of each leg, 1 s loop (scale it with the state's speed):
//                   legs swing in opposite phase, knees lift in the swing, arms counter-swing,
//                   hips bob twice per cycle and twist against the shoulders.
#include "platform/animation/procedural_clip.h"

namespace rs::anim {

inline constexpr std::string_view kHumanoidIdleClip = "HumanoidIdle";
inline constexpr std::string_view kHumanoidWalkClip = "HumanoidWalk";

void RegisterHumanoidClips(ProceduralClips& clips);

}  // namespace rs::anim
