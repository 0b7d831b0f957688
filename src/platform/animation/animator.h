#pragma once
// Plays a controller on the bones under its object: each frame, after every Update and the
// tweens (its LateUpdate), it advances the current state, takes the first transition whose
// conditions hold, and writes the sampled local pose into the bones it animates, blending the
// two states of a crossfade. Bones are found by name anywhere under the object; the pose they
// have when the animator first binds them is their rest pose, which clips are relative to.
//
// Parameters: flags keep their value; a trigger stays set until a transition that uses it fires
// (and consumes it), and is dropped when no transition from the current state could use it, so
// a trigger never fires long after the moment it was meant for.
//
// A disabled animator, a stopped one and one without a controller never touch the bones.
// Enabling starts over in the default state with no trigger set.
#include "platform/animation/bone_pose.h"
#include "platform/animation/controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rs::anim {

enum class AnimatorUpdate { GameTime, RealTime };

class Animator : public Component {
 public:
  Animator() = default;
  // Plays content/animation/<controllerName>.json (ControllerLibrary::Default()).
  explicit Animator(std::string controllerName) : _controllerName(std::move(controllerName)) {}

  // Game time follows the global time scale; real time does not (for sequences that must run
  // at full speed during slow motion).
  AnimatorUpdate updateMode = AnimatorUpdate::GameTime;

  // Replaces the controller: parameters take their defaults and bones are bound again, their
  // current pose becoming the rest pose. Null leaves the animator doing nothing.
  void SetController(std::shared_ptr<const Controller> controller);
  const Controller* GetController() const { return _controller.get(); }

  void SetBool(ParamId id, bool value) { SetBool(id, value, {}); }
  void SetBool(std::string_view name, bool value) { SetBool(ParamId::Of(name), value, name); }
  bool GetBool(ParamId id) const;
  bool GetBool(std::string_view name) const { return GetBool(ParamId::Of(name)); }
  void SetTrigger(ParamId id) { SetTrigger(id, {}); }
  void SetTrigger(std::string_view name) { SetTrigger(ParamId::Of(name), name); }
  void ResetTrigger(ParamId id);
  void ResetTrigger(std::string_view name) { ResetTrigger(ParamId::Of(name)); }

  // Halts where it is: the bones keep their pose, pending triggers are dropped, and nothing
  // is written until Play or until the animator is enabled again.
  void StopPlayback();
  // Jumps to the state, `normalizedTime` loops into it, and plays on from there.
  void Play(std::string_view state, float normalizedTime = 0.0f);

  bool IsPlaying() const;
  // The state playing, or the one a crossfade leads to; empty without a controller.
  std::string_view CurrentStateName() const;
  // Loops of the current state's clip played so far (1 = its end once).
  float NormalizedTime() const;
  bool IsInTransition() const { return _inTransition; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Binding {
    Ref<Transform> bone;
    std::string name;
    BonePose rest;
  };
  struct Playback {
    int state = 0;
    float time = 0.0f;  // clip seconds (speed applied)
  };

  void SetBool(ParamId id, bool value, std::string_view name);
  void SetTrigger(ParamId id, std::string_view name);
  int Resolve(ParamId id, Parameter::Kind kind, std::string_view name) const;

  void Bind();
  void Restart();
  void Evaluate(float dt);
  void Advance(float dt);
  bool CanLeave(const Transition& t, int state) const;
  bool Holds(const Transition& t) const;
  void CheckTransitions();
  void DropUnusableTriggers();
  void Begin(const Transition& t);
  void SampleState(const Playback& playback, std::vector<BonePose>& out);
  float Normalized(const Playback& playback) const;
  void WritePose();

  std::string _controllerName;
  std::shared_ptr<const Controller> _controller;
  std::vector<uint8_t> _values;  // per parameter: the flag, or whether the trigger is set

  bool _bound = false;
  bool _stopped = false;
  std::vector<Binding> _bindings;
  std::vector<std::vector<int>> _stateSlots;  // per state, per clip bone: binding index or -1

  Playback _current;
  Playback _previous;            // the state a crossfade leaves
  bool _previousFrozen = false;  // an interrupted crossfade leaves the pose it had reached
  bool _inTransition = false;
  float _transitionElapsed = 0.0f;
  float _transitionDuration = 0.0f;

  std::vector<BonePose> _from, _to, _output, _frozen, _clipPose;
};

}  // namespace rs::anim
