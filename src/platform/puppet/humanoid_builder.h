#pragma once
// Builds a humanoid puppet on an animated skeleton whose bones carry the names "Hips", "Spine",
// "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R", "UpperLeg.L", "LowerLeg.L",
// "UpperLeg.R", "LowerLeg.R" (anywhere under the skeleton root, which stands at the feet). One
// capsule body per bone, sized from the bone positions, as children of the puppet's object with
// the pelvis first; cone-twist joints at the hips, shoulders, waist and neck, hinges at the knees
// and elbows. The puppet's own bodies never collide with each other; the game gives them
// renderers. Bodies take the puppet object's layer.
#include "platform/core/scene_object.h"
#include "platform/puppet/puppet.h"

namespace rs::puppet {

struct HumanoidPuppetOptions {
  float totalMass = 70.0f;
  PuppetMode mode = PuppetMode::Active;
};

// Adds the Puppet to `puppetObject`. A skeleton missing a bone logs an error naming it and
// gets no puppet (null).
Puppet* BuildHumanoidPuppet(SceneObject& puppetObject, Transform& skeleton, const HumanoidPuppetOptions& options = {});

}  // namespace rs::puppet
