#pragma once
// An active ragdoll. Its muscles are rigid bodies that follow an animated skeleton: in Active
// mode the pin weight (0..1) pulls each body towards its bone's world pose and the muscle
// spring turns each joint towards the bone's pose relative to its parent bone; in Kinematic
// mode the bodies are kinematic and sit exactly on their bones. The puppet's own transform is
// the physics root; its first child is the root muscle's body (the pelvis).
// An Active puppet far from its viewer rests: while it is fully pinned and has not been woken
// lately, its bodies ride kinematically on the animation (which a full pin holds them close
// to anyway), so a distant crowd costs the physics little; Wake makes it dynamic at once.
// A fully pinned puppet's joints hold only their anchors until its pin is lowered or it is
// woken: its drives turn every body as its bone turns, within the limits.
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/puppet/muscle.h"

namespace rs::puppet {

enum class PuppetMode { Active, Kinematic };

class Puppet : public Component {
 public:
  float pinWeight = 1.0f;
  float muscleSpring = 100.0f;
  std::vector<Muscle> muscles;  // the root muscle first, every parent before its children

  // Tuning. Natural frequency of the pin at weight 1 (rad/s); joint drive frequency is
  // sqrt(muscleSpring * springToStiffness); damping ratio of both; speed caps against blow-ups.
  float pinFrequency = 25.0f;
  float springToStiffness = 2.0f;
  float damping = 2.0f;
  float maxSpeed = 25.0f;
  float maxAngularSpeed = 40.0f;
  // Resting: none without a viewer or at a distance of 0; a woken puppet stays dynamic at
  // least wakeSeconds, so a push plays out before the bodies go back onto the animation.
  Ref<Transform> viewer;
  float restDistance = 0.0f;
  float wakeSeconds = 2.0f;

  PuppetMode Mode() const { return _mode; }
  // Takes effect at once: Kinematic puts every body on its bone.
  void SetMode(PuppetMode mode);
  // An Active puppet that rests turns dynamic now and stays so for wakeSeconds.
  void Wake();
  bool IsResting() const { return _resting; }
  // Whether its joints hold their limits: not while it is fully pinned and no push plays out.
  bool JointsLimited() const { return _jointsLimited; }
  Transform& PhysicsRoot() const { return GetTransform(); }
  // The first muscle whose name contains `part` ("Head"), or null.
  Muscle* FindMuscle(std::string_view part);

 protected:
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  struct TargetPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    bool valid = false;
  };
  void ApplyMode();
  void ReadTargets(float dt);
  void FollowTargets();
  void CarryBodiesWithMovedRoot();
  void Drive(float dt);
  void KeepLimbsApart();
  bool ShouldRest() const;
  void SetResting(bool resting);
  void LimitJoints(bool limited);
  bool Kinematic() const { return _mode == PuppetMode::Kinematic || _resting; }

  PuppetMode _mode = PuppetMode::Active;
  std::vector<TargetPose> _targets;
  bool _resting = false;
  float _awakeFor = 0.0f;    // seconds the last wake still keeps it dynamic
  bool _limbsApart = false;  // contacts between the puppet's own bodies are switched off
  bool _jointsLimited = true;
};

}  // namespace rs::puppet
