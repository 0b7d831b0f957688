/*
 * Turns the JSON text of an animation controller into a Controller and keeps the results by name.
 * ControllerLibrary::Get reads a file and passes its text to ParseController, which runs one
 * Reader over the parsed tree. The Reader carries on past a fault, so one load reports many of
 * them, but it hands out a controller only when its error list is empty. Sections are read in
 * order of dependence, whatever their order in the file: clips before the states that name them,
 * then parameters and states before the transitions that store indices into them.
 */
#include "platform/animation/controller_loader.h"

#include "platform/animation/keyframe_clip.h"
#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace rs::anim {
namespace {

using Json = nlohmann::ordered_json;

// Stands for every state in a transition's "from". ReadStates refuses a state of this name, so the
// word cannot mean two things.
constexpr std::string_view kAnyState = "Any";

// Walks one file's JSON, collecting every fault with its path.
class Reader {
 public:
  // Made for one file: clips and errors pile up in the members and are never cleared. The
  // procedural clips are held by reference and must outlive the reader.
  Reader(std::string_view source, const ProceduralClips& procedural) : _source(source), _procedural(procedural) {}

  // Returns null when any fault was recorded, so half-filled values left by the steps below never
  // reach a caller.
  std::shared_ptr<const Controller> Read(const Json& root, std::string name) {
    auto controller = std::make_shared<Controller>();
    controller->name = std::move(name);
    if (!root.is_object()) {
      Fail("", "expected an object with \"states\", found " + files::ShortText(root));
      return nullptr;
    }
    Keys(root, "", {"parameters", "defaultState", "states", "transitions", "clips"});
    if (const Json* clips = Member(root, "clips", "", Json::value_t::object)) ReadClips(*clips);
    if (const Json* params = Member(root, "parameters", "", Json::value_t::object))
      ReadParameters(*params, *controller);
    // Member has already reported "states" of the wrong type, so the "missing" fault below is kept
    // for a key that is absent.
    const Json* states = Member(root, "states", "", Json::value_t::object);
    if (states)
      ReadStates(*states, *controller);
    else if (!root.contains("states"))
      Fail("states", "missing: a controller needs at least one state");
    // Without this key the index stays 0, which is the first state in the file, because
    // ordered_json keeps the order in which keys were written.
    if (const Json* def = Member(root, "defaultState", "", Json::value_t::string)) {
      controller->defaultState = controller->FindState(def->get<std::string>());
      if (controller->defaultState < 0) Fail("defaultState", "no state named " + def->dump());
    }
    if (const Json* transitions = Member(root, "transitions", "", Json::value_t::array))
      ReadTransitions(*transitions, *controller);
    if (!_errors.empty()) return nullptr;
    // Puts the any-state transitions first and keeps file order within both groups: A to B, Any to
    // C, B to A, Any to D becomes Any to C, Any to D, A to B, B to A. A plain partition could
    // shuffle transitions and so change which one is taken first.
    std::stable_partition(controller->transitions.begin(), controller->transitions.end(),
                          [](const Transition& t) { return t.from == Transition::kAnyState; });
    return controller;
  }

  const std::vector<std::string>& Errors() const { return _errors; }

  // Records the fault and returns, so the caller must skip the bad value itself. A negative speed
  // on state Walk gives the path 'states.Walk.speed'.
  void Fail(const std::string& path, const std::string& message) {
    _errors.push_back(fmt::format("{}: '{}': {}", _source, path, message));
  }

 private:
  static std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }
  static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

  // The default covers number_float, the one other type that callers ask for.
  static const char* TypeName(Json::value_t type) {
    switch (type) {
      case Json::value_t::object:
        return "an object";
      case Json::value_t::array:
        return "an array";
      case Json::value_t::string:
        return "a string";
      case Json::value_t::boolean:
        return "true or false";
      default:
        return "a number";
    }
  }

  // The member when present and of the wanted type; a member of another type is a fault.
  const Json* Member(const Json& object, std::string_view key, const std::string& path, Json::value_t type) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    // number_float stands for any number here, so a whole number such as 1, which the parser
    // stores as an integer, is accepted too.
    const bool matches = type == Json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!matches) {
      Fail(Join(path, key), std::string("expected ") + TypeName(type) + ", found " + files::ShortText(*it));
      return nullptr;
    }
    return &*it;
  }

  // Gives nothing both for an absent member and for a faulty one. Callers may then use a default,
  // since a faulty one has already been recorded and will void the controller.
  std::optional<float> Number(const Json& object, std::string_view key, const std::string& path, float minimum) {
    const Json* value = Member(object, key, path, Json::value_t::number_float);
    if (!value) return std::nullopt;
    const double number = value->get<double>();
    if (!std::isfinite(number) || number < minimum) {
      Fail(Join(path, key), fmt::format("expected a number of at least {}, found {}", minimum, value->dump()));
      return std::nullopt;
    }
    return static_cast<float>(number);
  }

  // Makes a misspelt key a fault; otherwise "exittime" would be ignored and the transition would
  // quietly lose its exit time.
  void Keys(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items())
      if (std::find(known.begin(), known.end(), key) == known.end()) Fail(Join(path, key), "unknown key");
  }

  void ReadClips(const Json& clips) {
    for (const auto& [name, json] : clips.items()) {
      const std::string path = Join("clips", name);
      if (!json.is_object()) {
        Fail(path, "expected an object with \"bones\", found " + files::ShortText(json));
        continue;
      }
      Keys(json, path, {"length", "interpolation", "bones"});
      Interpolation interpolation = Interpolation::Smooth;
      if (const Json* interp = Member(json, "interpolation", path, Json::value_t::string)) {
        if (auto parsed = InterpolationFromName(interp->get<std::string>()))
          interpolation = *parsed;
        else
          Fail(Join(path, "interpolation"), "expected \"step\", \"linear\" or \"smooth\", found " + interp->dump());
      }
      // Optional: without it the clip ends at its latest key. Keys are checked against the length
      // when there is one, so it has to be read before the bones.
      const std::optional<float> length = Number(json, "length", path, 0.0f);
      const Json* bones = Member(json, "bones", path, Json::value_t::object);
      if (!bones) {
        if (!json.contains("bones")) Fail(Join(path, "bones"), "missing");
        continue;
      }
      std::vector<std::string> names;
      std::vector<KeyframeClip::Track> tracks;
      // Shared by all channels of all bones in this clip. With no "length", a bone whose last key
      // is at 0.8 and another whose last key is at 1.2 give a clip of 1.2 seconds.
      float lastKey = 0.0f;
      for (const auto& [bone, channels] : bones->items()) {
        const std::string bonePath = Join(Join(path, "bones"), bone);
        if (!channels.is_object()) {
          Fail(bonePath,
               "expected an object of \"position\", \"rotation\", \"scale\" keys, found " + files::ShortText(channels));
          continue;
        }
        Keys(channels, bonePath, {"position", "rotation", "scale"});
        KeyframeClip::Track track;
        const std::string_view channelNames[] = {"position", "rotation", "scale"};
        // The position of a name in channelNames is also the index into track.channels, so
        // reordering the names would send keys to the wrong channel.
        for (int c = 0; c < KeyframeClip::kChannelCount; ++c)
          if (const Json* keys = Member(channels, channelNames[c], bonePath, Json::value_t::array))
            track.channels[c] = ReadKeys(*keys, Join(bonePath, channelNames[c]), length, lastKey);
        // Names and tracks are pushed together, so entry i of one belongs to entry i of the other.
        names.push_back(bone);
        tracks.push_back(std::move(track));
      }
      _clips.push_back(std::make_shared<KeyframeClip>(name, length.value_or(lastKey), interpolation, std::move(names),
                                                      std::move(tracks)));
    }
  }

  // Returns the keys that passed, in strictly rising time, and raises lastKey to the latest of
  // them.
  std::vector<Key> ReadKeys(const Json& keys, const std::string& path, std::optional<float> length, float& lastKey) {
    std::vector<Key> out;
    if (keys.empty()) Fail(path, "expected at least one key [time, x, y, z]");
    for (size_t i = 0; i < keys.size(); ++i) {
      const Json& key = keys[i];
      // Numbers a float can hold: a wider one would not even convert.
      const bool shape = key.is_array() && key.size() == 4 && std::all_of(key.begin(), key.end(), [](const Json& n) {
                           return n.is_number() && std::fabs(n.get<double>()) <= std::numeric_limits<float>::max();
                         });
      if (!shape) {
        Fail(Index(path, i), "expected [time, x, y, z], found " + files::ShortText(key));
        continue;
      }
      const Key k{key[0].get<float>(), {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}};
      // Compares with the last accepted key, so one bad key does not condemn those after it: for
      // times 0, 0.5, 0.3, 0.6 only 0.3 is reported. Equal times are refused as well, while a key
      // exactly at 0 or at the clip's length is allowed.
      if (!std::isfinite(k.time) || k.time < 0.0f || (length && k.time > *length) ||
          (!out.empty() && k.time <= out.back().time)) {
        Fail(Index(path, i), fmt::format("time {} must be after the previous key's and within 0..{}", k.time,
                                         length ? fmt::format("{}", *length) : std::string("the clip's length")));
        continue;
      }
      lastKey = std::max(lastKey, k.time);
      out.push_back(k);
    }
    return out;
  }

  void ReadParameters(const Json& params, Controller& controller) {
    for (const auto& [name, json] : params.items()) {
      const std::string path = Join("parameters", name);
      Parameter p;
      p.name = name;
      p.id = ParamId::Of(name);
      if (json.is_boolean()) {
        p.kind = Parameter::Kind::Bool;
        p.defaultValue = json.get<bool>();
      } else if (json == "trigger") {
        p.kind = Parameter::Kind::Trigger;
      } else {
        Fail(path,
             "expected true or false (a flag and its starting value) or \"trigger\", found " + files::ShortText(json));
        continue;
      }
      // Parameters are looked up by the hash of their name, so two names with the same hash could
      // not be told apart at run time.
      if (controller.FindParameter(p.id) >= 0) {
        Fail(path, "its name hashes like another parameter's; rename one");
        continue;
      }
      controller.parameters.push_back(std::move(p));
    }
  }

  // A state refused here is not added, so a transition or "defaultState" that names it is reported
  // too. The first fault in the log is the one to mend first.
  void ReadStates(const Json& states, Controller& controller) {
    if (states.empty()) Fail("states", "a controller needs at least one state");
    for (const auto& [name, json] : states.items()) {
      const std::string path = Join("states", name);
      if (name == kAnyState) {
        Fail(path, "\"Any\" is reserved for transitions from any state");
        continue;
      }
      if (!json.is_object()) {
        Fail(path, "expected an object like {\"clip\": \"Walk\", \"loop\": true}, found " + files::ShortText(json));
        continue;
      }
      Keys(json, path, {"clip", "loop", "speed"});
      State state;
      state.name = name;
      // A state may leave out its clip, but naming one that cannot be found is a fault.
      if (const Json* clip = Member(json, "clip", path, Json::value_t::string)) {
        state.clip = FindClip(clip->get<std::string>());
        if (!state.clip)
          Fail(Join(path, "clip"), "no clip " + clip->dump() + " in this file's \"clips\" or among the built-in clips");
      }
      if (const Json* loop = Member(json, "loop", path, Json::value_t::boolean)) state.loop = loop->get<bool>();
      state.speed = Number(json, "speed", path, 0.0f).value_or(1.0f);
      controller.states.push_back(std::move(state));
    }
  }

  // Clips of the file come first, so one of them hides a built-in clip of the same name. The
  // states share ownership of what they use; a keyframed clip that no state names goes away with
  // the reader.
  std::shared_ptr<const Clip> FindClip(const std::string& name) const {
    for (const auto& clip : _clips)
      if (clip->Name() == name) return clip;
    return _procedural.Find(name);
  }

  // Returns -2 for a fault, which differs from kAnyState (-1). It stays inside the reader because
  // the recorded fault makes Read return null. Where allowAny is false, "Any" is looked up like
  // other names and fails, as no state can have it.
  int StateIndex(const Json& json, const std::string& path, const Controller& controller, bool allowAny) {
    if (!json.is_string()) {
      Fail(path, "expected a state name, found " + files::ShortText(json));
      return -2;
    }
    const std::string name = json.get<std::string>();
    if (allowAny && name == kAnyState) return Transition::kAnyState;
    const int index = controller.FindState(name);
    if (index < 0) Fail(path, "no state named " + json.dump());
    return index < 0 ? -2 : index;
  }

  void ReadTransitions(const Json& transitions, Controller& controller) {
    for (size_t i = 0; i < transitions.size(); ++i) {
      const Json& json = transitions[i];
      const std::string path = Index("transitions", i);
      if (!json.is_object()) {
        Fail(path,
             "expected an object like {\"from\": \"Idle\", \"to\": \"Walk\", ...}, found " + files::ShortText(json));
        continue;
      }
      Keys(json, path, {"from", "to", "when", "exitTime", "duration", "notFrom", "toSelf"});
      Transition t;
      bool ok = true;
      // Both keys are checked before giving up, so both can be reported. The lookups below need
      // them present: operator[] on a const JSON object has undefined behaviour for a missing key.
      for (const char* key : {"from", "to"})
        if (!json.contains(key)) {
          Fail(Join(path, key), "missing");
          ok = false;
        }
      if (!ok) continue;
      t.from = StateIndex(json["from"], Join(path, "from"), controller, /*allowAny=*/true);
      t.to = StateIndex(json["to"], Join(path, "to"), controller, /*allowAny=*/false);
      if (const Json* when = Member(json, "when", path, Json::value_t::object))
        ReadConditions(*when, Join(path, "when"), controller, t);
      t.exitTime = Number(json, "exitTime", path, 0.0f);
      t.duration = Number(json, "duration", path, 0.0f).value_or(0.0f);
      if (const Json* notFrom = Member(json, "notFrom", path, Json::value_t::array))
        for (size_t j = 0; j < notFrom->size(); ++j)
          t.notFrom.push_back(
              StateIndex((*notFrom)[j], Index(Join(path, "notFrom"), j), controller, /*allowAny=*/false));
      if (const Json* toSelf = Member(json, "toSelf", path, Json::value_t::boolean)) t.toSelf = toSelf->get<bool>();
      if (t.from != Transition::kAnyState && (json.contains("notFrom") || json.contains("toSelf")))
        Fail(path, "\"notFrom\" and \"toSelf\" belong to transitions from \"Any\"");
      // Looks at the raw keys as well as the parsed values, so a "when" or "exitTime" that was
      // present but faulty is not reported a second time as missing.
      if (t.conditions.empty() && !t.exitTime && !json.contains("when") && !json.contains("exitTime"))
        Fail(path, "needs \"when\" conditions or an \"exitTime\", or it would fire every frame");
      controller.transitions.push_back(std::move(t));
    }
  }

  // Adds one condition per entry, holding an index into controller.parameters, so that list must
  // be complete and must not be reordered afterwards.
  void ReadConditions(const Json& when, const std::string& path, const Controller& controller, Transition& t) {
    if (when.empty()) Fail(path, "expected at least one condition");
    for (const auto& [name, value] : when.items()) {
      const std::string conditionPath = Join(path, name);
      const int index = controller.FindParameter(ParamId::Of(name));
      // The name is compared as well, because an undeclared name could hash like a declared
      // parameter and silently test the wrong one.
      if (index < 0 || controller.parameters[static_cast<size_t>(index)].name != name) {
        Fail(conditionPath, "no parameter of that name in \"parameters\"");
        continue;
      }
      const bool trigger = controller.parameters[static_cast<size_t>(index)].kind == Parameter::Kind::Trigger;
      // A trigger can only be asked to be set, so false is refused for it, while a flag may be
      // wanted either way.
      if (!value.is_boolean() || (trigger && !value.get<bool>())) {
        Fail(conditionPath, std::string(trigger ? "a trigger's condition is true" : "expected true or false") +
                                ", found " + files::ShortText(value));
        continue;
      }
      t.conditions.push_back({index, value.get<bool>()});
    }
  }

  std::string _source;
  const ProceduralClips& _procedural;
  std::vector<std::shared_ptr<const Clip>> _clips;
  std::vector<std::string> _errors;
};

}  // namespace

std::shared_ptr<const Controller> ParseController(std::string_view text, std::string_view source, std::string name,
                                                  const ProceduralClips& clips) {
  std::string error;
  // Text that is not valid JSON ends here with a single error, as there is no tree for the Reader
  // to walk.
  std::optional<Json> json = files::ParseJson(text, source, error);
  if (!json) {
    log::Error("{}", error);
    return nullptr;
  }
  Reader reader(source, clips);
  std::shared_ptr<const Controller> controller = reader.Read(*json, std::move(name));
  for (const std::string& e : reader.Errors()) log::Error("{}", e);
  return controller;
}

ControllerLibrary& ControllerLibrary::Default() {
  // Built on the first call and shared by all later ones. The folder comes from a path fixed when
  // the program is built.
  static ControllerLibrary library(std::filesystem::path(RAILSHOT_SOURCE_CONTENT) / "animation");
  return library;
}

void ControllerLibrary::SetFolder(std::filesystem::path folder) {
  _folder = std::move(folder);
  // Drops only the library's own references: an animator that holds a controller keeps it alive
  // and goes on playing it.
  _loaded.clear();
}

std::shared_ptr<const Controller> ControllerLibrary::Get(std::string_view name) {
  // A stored null counts as found, so a failed file is not read again until SetFolder clears the
  // map.
  if (auto it = _loaded.find(name); it != _loaded.end()) return it->second;
  const std::filesystem::path file = _folder / (std::string(name) + ".json");
  std::shared_ptr<const Controller> controller;
  if (std::optional<std::string> text = files::ReadAll(file, files::kMaxContentBytes))
    controller = ParseController(*text, file.string(), std::string(name));
  else if (!std::filesystem::exists(file))
    log::Error("{}: animation controller '{}' not found", file.string(), name);
  // Stores failures too, which is what keeps their errors from being logged on every request.
  _loaded.emplace(std::string(name), controller);
  return controller;
}

}  // namespace rs::anim
