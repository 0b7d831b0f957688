/*
 * Runs a controller's state machine and writes the resulting pose to the transforms below the
 * animator's object. Callers set flags and triggers at any time; they wait in _values until
 * LateUpdate, which advances time, takes at most one transition, drops triggers the current state
 * cannot use and writes the pose. Bind has to run before that: it gives each distinct bone one
 * index, and the pose buffers share it. Restart and Play bind when needed, and a new controller
 * forces a fresh bind.
 */
#include "platform/animation/animator.h"

#include "platform/animation/controller_loader.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cmath>

namespace rs::anim {

// Keeps _values parallel to the controller's parameters, index for index. Only a flag takes its
// default; a trigger starts unset whatever its defaultValue says. A null controller leaves _values
// empty.
void Animator::SetController(std::shared_ptr<const Controller> controller) {
  _controller = std::move(controller);
  _values.clear();
  if (_controller)
    for (const Parameter& p : _controller->parameters)
      _values.push_back(p.kind == Parameter::Kind::Bool && p.defaultValue);
  // The bindings belong to the previous controller's clips. This must be cleared before Restart,
  // which binds only when it is false; an inactive animator catches up in OnEnable.
  _bound = false;
  if (IsActiveAndEnabled()) Restart();
}

// A controller that has already been set wins over the name.
void Animator::OnCreate() {
  if (!_controller && !_controllerName.empty()) SetController(ControllerLibrary::Default().Get(_controllerName));
}

// Enabling again begins at the default state with triggers cleared, while flags keep their values.
void Animator::OnEnable() { Restart(); }

void Animator::LateUpdate() {
  const Clock& clock = GetWorld().GetClock();
  Evaluate(updateMode == AnimatorUpdate::RealTime ? clock.RealDeltaTime() : clock.DeltaTime());
}

// --- parameters -------------------------------------------------------------------------

int Animator::Resolve(ParamId id, Parameter::Kind kind, std::string_view name) const {
  if (!_controller) return -1;  // its load already said what is wrong
  const int index = _controller->FindParameter(id);
  // Existence alone is not enough, the kind has to match too: SetBool on a trigger's id gets the
  // warning that there is no such flag, and -1.
  const bool wanted = kind == Parameter::Kind::Trigger;
  if (index < 0 || (_controller->parameters[static_cast<size_t>(index)].kind == Parameter::Kind::Trigger) != wanted) {
    const std::string shown = name.empty() ? fmt::format("#{}", id.value) : fmt::format("'{}'", name);
    log::Warning("Animator on '{}': controller '{}' has no {} {}", Object().Name(), _controller->name,
                 wanted ? "trigger" : "flag", shown);
    return -1;
  }
  return index;
}

void Animator::SetBool(ParamId id, bool value, std::string_view name) {
  if (int i = Resolve(id, Parameter::Kind::Bool, name); i >= 0) _values[static_cast<size_t>(i)] = value;
}

// Unlike SetBool, this gives no warning: an unknown id or a trigger simply reads as false.
bool Animator::GetBool(ParamId id) const {
  if (!_controller) return false;
  const int i = _controller->FindParameter(id);
  return i >= 0 && _controller->parameters[static_cast<size_t>(i)].kind == Parameter::Kind::Bool &&
         _values[static_cast<size_t>(i)];
}

void Animator::SetTrigger(ParamId id, std::string_view name) {
  if (int i = Resolve(id, Parameter::Kind::Trigger, name); i >= 0) _values[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(ParamId id) {
  if (!_controller) return;
  const int i = _controller->FindParameter(id);
  if (i >= 0 && _controller->parameters[static_cast<size_t>(i)].kind == Parameter::Kind::Trigger)
    _values[static_cast<size_t>(i)] = 0;
}

// --- playback ---------------------------------------------------------------------------

void Animator::StopPlayback() {
  // Evaluate returns early from now on, so the bones hold the last pose written. Only triggers are
  // cleared; flags survive.
  _stopped = true;
  _inTransition = false;
  if (!_controller) return;
  for (size_t i = 0; i < _values.size(); ++i)
    if (_controller->parameters[i].kind == Parameter::Kind::Trigger) _values[i] = 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!_controller) return;
  const int index = _controller->FindState(state);
  if (index < 0) {
    log::Warning("Animator on '{}': controller '{}' has no state '{}'", Object().Name(), _controller->name, state);
    return;
  }
  if (!_bound) Bind();
  const State& s = _controller->states[static_cast<size_t>(index)];
  // Playback time is kept in clip time, not as a fraction: 0.5 of a clip of length 2 starts at
  // 1.0. A state without a clip starts at 0.
  _current = {index, s.clip ? normalizedTime * s.clip->Length() : 0.0f};
  // Play cuts straight to the state, abandoning a blend in progress.
  _inTransition = false;
  _stopped = false;
}

bool Animator::IsPlaying() const { return _controller && !_stopped && IsActiveAndEnabled(); }

std::string_view Animator::CurrentStateName() const {
  return _controller ? std::string_view(_controller->states[static_cast<size_t>(_current.state)].name)
                     : std::string_view();
}

float Animator::NormalizedTime() const { return _controller ? Normalized(_current) : 0.0f; }

// Not wrapped for looping states: 2.5 into a clip of length 1 gives 2.5, so an exit time of 1
// stays satisfied on later loops.
float Animator::Normalized(const Playback& playback) const {
  const State& s = _controller->states[static_cast<size_t>(playback.state)];
  const float length = s.clip ? s.clip->Length() : 0.0f;
  return length > 0.0f ? playback.time / length : 1.0f;  // a state without length is done at once
}

// Stops first, so that without a controller the animator is left stopped with no transition
// pending.
void Animator::Restart() {
  StopPlayback();
  if (!_controller) return;
  if (!_bound) Bind();
  _current = {_controller->defaultState, 0.0f};
  _stopped = false;
}

// Gives each distinct bone one binding and each state a list of indices into them. If one state
// moves Body and Slide and the next Slide and Magazine, the bindings are Body 0, Slide 1, Magazine
// 2 and the lists {0, 1} and {1, 2}. A state without a clip still gets an empty list, which keeps
// _stateSlots parallel to the states.
void Animator::Bind() {
  _bindings.clear();
  _stateSlots.clear();
  size_t widest = 0;
  for (const State& state : _controller->states) {
    std::vector<int>& slots = _stateSlots.emplace_back();
    if (!state.clip) continue;
    widest = std::max(widest, state.clip->Bones().size());
    for (const std::string& bone : state.clip->Bones()) {
      auto same = std::find_if(_bindings.begin(), _bindings.end(), [&](const Binding& b) { return b.name == bone; });
      if (same != _bindings.end()) {
        slots.push_back(static_cast<int>(same - _bindings.begin()));
        continue;
      }
      Transform* t = GetTransform().FindDeep(bone);
      if (!t) {
        // Said once per bone: states sharing it find it in the bindings as missing too.
        log::Warning("Animator on '{}': controller '{}' moves a bone '{}' that is not under it", Object().Name(),
                     _controller->name, bone);
      }
      slots.push_back(static_cast<int>(_bindings.size()));
      // A missing bone is bound as well, with a null transform and a neutral rest pose, so the
      // slots still match the clip's bone order. The rest pose is the bone's local pose at this
      // moment.
      _bindings.push_back({TransformRef(t),
                           bone,
                           {t ? t->LocalPosition() : glm::vec3(0.0f), t ? t->LocalRotation() : glm::quat(1, 0, 0, 0),
                            t ? t->LocalScale() : glm::vec3(1.0f)}});
    }
  }
  // Sized once here, so SampleState and WritePose can index them by binding without checking.
  for (auto* buffer : {&_from, &_to, &_output, &_frozen}) buffer->assign(_bindings.size(), BonePose{});
  // One scratch buffer serves every state, so it has to fit the clip with the most bones.
  _clipPose.assign(widest, BonePose{});
  _bound = true;
}

// --- one frame --------------------------------------------------------------------------

void Animator::Evaluate(float dt) {
  if (!_controller || _stopped || !_bound) return;
  // The order counts: transitions test the time just advanced, triggers are judged against the
  // state just entered, and the pose shows the outcome of both.
  Advance(dt);
  CheckTransitions();
  DropUnusableTriggers();
  WritePose();
}

void Animator::Advance(float dt) {
  const auto speed = [&](const Playback& p) { return _controller->states[static_cast<size_t>(p.state)].speed; };
  _current.time += dt * speed(_current);
  if (!_inTransition) return;
  // A frozen source is a fixed pose and has no time to advance.
  if (!_previousFrozen) _previous.time += dt * speed(_previous);
  _transitionElapsed += dt;
  if (_transitionElapsed >= _transitionDuration) _inTransition = false;
}

// A transition with a named source only needs that state; toSelf and notFrom matter only for those
// from any state.
bool Animator::CanLeave(const Transition& t, int state) const {
  if (t.from != Transition::kAnyState) return t.from == state;
  if (t.to == state && !t.toSelf) return false;
  return std::find(t.notFrom.begin(), t.notFrom.end(), state) == t.notFrom.end();
}

// With no conditions this is true, which lets a transition depend on its exit time alone.
bool Animator::Holds(const Transition& t) const {
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const Condition& c) { return (_values[static_cast<size_t>(c.parameter)] != 0) == c.value; });
}

void Animator::CheckTransitions() {
  // List order is priority: the first transition that passes wins and the rest wait for the next
  // frame. During a blend the current state is already the target, so a blend can itself be
  // interrupted.
  for (const Transition& t : _controller->transitions) {
    if (!CanLeave(t, _current.state)) continue;
    if (t.exitTime && Normalized(_current) < *t.exitTime) continue;
    if (!Holds(t)) continue;
    // Taking the transition uses up its triggers; flags stay as they are.
    for (const Condition& c : t.conditions)
      if (_controller->parameters[static_cast<size_t>(c.parameter)].kind == Parameter::Kind::Trigger)
        _values[static_cast<size_t>(c.parameter)] = 0;
    Begin(t);
    return;
  }
}

void Animator::DropUnusableTriggers() {
  for (size_t i = 0; i < _values.size(); ++i) {
    if (!_values[i] || _controller->parameters[i].kind != Parameter::Kind::Trigger) continue;
    // Exit time and the other conditions are left out on purpose of this test: a trigger still
    // waiting for them is kept. One that no transition out of the current state mentions is
    // dropped, so it cannot fire later from another state.
    const bool usable =
        std::any_of(_controller->transitions.begin(), _controller->transitions.end(), [&](const Transition& t) {
          return CanLeave(t, _current.state) &&
                 std::any_of(t.conditions.begin(), t.conditions.end(),
                             [&](const Condition& c) { return c.parameter == static_cast<int>(i); });
        });
    if (!usable) _values[i] = 0;
  }
}

void Animator::Begin(const Transition& t) {
  // An interrupted blend continues from the pose last written, held still, since two states
  // contributed to it and _previous can hold only one. Otherwise the old state keeps playing while
  // it fades out.
  if (_inTransition) {
    _frozen = _output;
    _previousFrozen = true;
  } else {
    _previous = _current;
    _previousFrozen = false;
  }
  _current = {t.to, 0.0f};
  // A duration of zero switches at once, and it also keeps WritePose from dividing by zero.
  _inTransition = t.duration > 0.0f;
  _transitionElapsed = 0.0f;
  _transitionDuration = t.duration;
}

// Starts every bone at rest, so one that this state's clip does not move returns to its rest pose
// instead of keeping another state's.
void Animator::SampleState(const Playback& playback, std::vector<BonePose>& out) {
  for (size_t i = 0; i < _bindings.size(); ++i) out[i] = _bindings[i].rest;
  const State& state = _controller->states[static_cast<size_t>(playback.state)];
  if (!state.clip) return;
  const std::vector<int>& slots = _stateSlots[static_cast<size_t>(playback.state)];
  const float length = state.clip->Length();
  float time = 0.0f;
  // At time 2.5 with length 1, a looping state samples 0.5 and a non-looping one holds its end at
  // 1. Without length the sample time stays 0.
  if (length > 0.0f) time = state.loop ? std::fmod(playback.time, length) : std::min(playback.time, length);
  std::span<BonePose> pose(_clipPose.data(), slots.size());
  // The clip works in its own bone order, so rest poses are gathered into that order before
  // sampling and the results scattered back afterwards.
  for (size_t j = 0; j < slots.size(); ++j) pose[j] = _bindings[static_cast<size_t>(slots[j])].rest;
  state.clip->Sample(time, pose);
  for (size_t j = 0; j < slots.size(); ++j) out[static_cast<size_t>(slots[j])] = pose[j];
}

void Animator::WritePose() {
  if (_inTransition) {
    if (!_previousFrozen) SampleState(_previous, _from);
    SampleState(_current, _to);
    const std::vector<BonePose>& from = _previousFrozen ? _frozen : _from;
    // The share of the new state: 0.05 into a transition of 0.2 gives 0.25.
    const float weight = std::clamp(_transitionElapsed / _transitionDuration, 0.0f, 1.0f);
    for (size_t i = 0; i < _bindings.size(); ++i) _output[i] = Blend(from[i], _to[i], weight);
  } else {
    SampleState(_current, _output);
  }
  for (size_t i = 0; i < _bindings.size(); ++i) {
    Transform* bone = _bindings[i].bone.Get();
    // Bones that Bind could not find are skipped here.
    if (!bone) continue;
    const BonePose& pose = _output[i];
    bone->SetLocalPose(pose.position, pose.rotation);
    if (bone->LocalScale() != pose.scale) bone->SetLocalScale(pose.scale);
  }
}

}  // namespace rs::anim
