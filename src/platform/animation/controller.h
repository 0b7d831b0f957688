#pragma once
// A state machine of clips, loaded from content and shared by every animator that plays it:
// parameters (bool flags and triggers), states (a clip, looping or not, a speed) and
// transitions (from a state or from any state; conditions on flags and triggers; an optional
// exit time; a crossfade length). Immutable once loaded.
#include "platform/animation/clip.h"
#include "platform/animation/param_id.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rs::anim {

struct Parameter {
  enum class Kind { Bool, Trigger };
  std::string name;
  ParamId id;
  Kind kind = Kind::Bool;
  bool defaultValue = false;
};

struct Condition {
  int parameter = 0;  // index into Controller::parameters
  bool value = true;  // the flag's wanted value; triggers ask to be set
};

struct Transition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<Condition> conditions;  // all must hold
  std::optional<float> exitTime;      // in loops of the source state's clip (1 = its end)
  float duration = 0.0f;              // crossfade, seconds
  // From any state only: the states it never leaves, and whether it may restart the state it
  // leads to.
  std::vector<int> notFrom;
  bool toSelf = false;
};

struct State {
  std::string name;
  std::shared_ptr<const Clip> clip;  // none: holds the rest pose
  bool loop = false;
  float speed = 1.0f;
};

struct Controller {
  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;  // any-state ones first, then in file order
  int defaultState = 0;

  int FindParameter(ParamId id) const;
  int FindState(std::string_view stateName) const;
};

}  // namespace rs::anim
