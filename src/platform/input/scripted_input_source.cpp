/*
 * Plays back pointer and key events at set times, taken from a JSON script or from chained calls
 * such as Down and Tap. FromFile reads the file, Parse turns its entries into events through the
 * Read helpers, which stop at the first problem, and Add puts each event into _events in time
 * order. _next divides delivered events from pending ones: Poll moves it forward, and Add inserts
 * only at or after it.
 */
#include "platform/input/scripted_input_source.h"

#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace rs::input {

namespace {

using Json = nlohmann::ordered_json;

// Real time accumulates frame by frame in floating point; a script time that the clock
// reaches up to rounding still fires on that frame.
constexpr double kTimeSlack = 1e-6;

// Carries the source name and the caller's error string through the readers. Fail returns false so
// that a reader can report and give up in one return statement; for a script demo.json, a third
// entry without a time gives "demo.json: /events/2/t: missing".
struct ParseState {
  std::string_view source;
  std::string& error;
  bool Fail(const std::string& path, std::string_view what) {
    error = fmt::format("{}: {}: {}", source, path, what);
    return false;
  }
};

bool ReadNumber(const Json& object, const char* key, const std::string& path, ParseState& state, double& out) {
  const auto it = object.find(key);
  if (it == object.end()) return state.Fail(path + "/" + key, "missing");
  if (!it->is_number()) return state.Fail(path + "/" + key, "expected a number, got " + files::ShortText(*it));
  out = it->get<double>();
  return true;
}

// Far beyond any screen, well inside a float.
constexpr double kMaxPixel = 100000.0;

bool ReadPixel(const Json& object, const char* key, const std::string& path, ParseState& state, float& out) {
  double number = 0.0;
  if (!ReadNumber(object, key, path, state, number)) return false;
  // Indexing the const object for the message needs the key to exist, which the successful
  // ReadNumber has already shown.
  if (std::fabs(number) > kMaxPixel)
    return state.Fail(path + "/" + key, fmt::format("expected a number of pixels within +-{}, got {}", kMaxPixel,
                                                    files::ShortText(object[key])));
  out = static_cast<float>(number);
  return true;
}

bool ReadPosition(const Json& object, const std::string& path, ParseState& state, glm::vec2& out) {
  return ReadPixel(object, "x", path, state, out.x) && ReadPixel(object, "y", path, state, out.y);
}

// Appends the one or two events that one script entry stands for.
bool ReadEntry(const Json& entry, const std::string& path, ParseState& state, std::vector<ScriptedEvent>& out) {
  if (!entry.is_object()) return state.Fail(path, "expected an object, got " + files::ShortText(entry));
  ScriptedEvent event;
  if (!ReadNumber(entry, "t", path, state, event.t)) return false;
  if (event.t < 0.0) return state.Fail(path + "/t", "must not be negative");
  const auto type = entry.find("type");
  if (type == entry.end()) return state.Fail(path + "/type", "missing");
  // A type that is not a string leaves the name empty, matches no branch and ends in the
  // unknown-type error, which prints the value itself, for example 5.
  const std::string name = type->is_string() ? type->get<std::string>() : std::string();
  glm::vec2 position{0.0f};
  if (name == "down" || name == "move" || name == "tap") {
    if (!ReadPosition(entry, path, state, position)) return false;
    event.position = position;
    event.type = name == "move" ? InputEventType::PointerMove : InputEventType::PointerDown;
    out.push_back(event);
    if (name == "tap") out.push_back({event.t, InputEventType::PointerUp, position});
  } else if (name == "up") {
    // One coordinate alone is an error, since ReadPosition wants both. With neither, the position
    // stays unset and Poll fills in the last one it was given.
    if (entry.contains("x") || entry.contains("y")) {
      if (!ReadPosition(entry, path, state, position)) return false;
      event.position = position;
    }
    event.type = InputEventType::PointerUp;
    out.push_back(event);
  } else if (name == "key") {
    const auto key = entry.find("key");
    if (key == entry.end()) return state.Fail(path + "/key", "missing");
    if (*key != "space")
      return state.Fail(path + "/key", "unknown key " + files::ShortText(*key) + " (known: \"space\")");
    event.type = InputEventType::KeyDown;
    event.key = Key::Space;
    out.push_back(event);
  } else {
    return state.Fail(path + "/type", "unknown event type " + files::ShortText(*type) +
                                          " (known: \"down\", \"move\", \"up\", \"tap\", \"key\")");
  }
  return true;
}

}  // namespace

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedEvent> events) {
  for (ScriptedEvent& event : events) Add(event);
}

std::optional<std::vector<ScriptedEvent>> ScriptedInputSource::Parse(std::string_view text, std::string_view sourceName,
                                                                     std::string& error) {
  const std::optional<Json> root = files::ParseJson(text, sourceName, error);
  if (!root) return std::nullopt;
  ParseState state{sourceName, error};
  if (!root->is_object()) {
    state.Fail("/", "expected an object with \"events\"");
    return std::nullopt;
  }
  const auto list = root->find("events");
  if (list == root->end() || !list->is_array()) {
    state.Fail("/events", list == root->end() ? "missing" : "expected an array, got " + files::ShortText(*list));
    return std::nullopt;
  }
  std::vector<ScriptedEvent> events;
  for (size_t i = 0; i < list->size(); ++i)
    if (!ReadEntry((*list)[i], fmt::format("/events/{}", i), state, events)) return std::nullopt;
  return events;
}

std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::filesystem::path& file) {
  auto source = std::make_unique<ScriptedInputSource>();
  const std::optional<std::string> text = files::ReadAll(file, files::kMaxReplayBytes);
  if (!text) {
    // ReadAll logs nothing for a missing file, so in that case this is the only message. The
    // caller gets an empty source, not null.
    log::Error("Input script {}: cannot be read; no scripted input", file.string());
    return source;
  }
  std::string error;
  if (auto events = Parse(*text, file.string(), error)) {
    for (ScriptedEvent& event : *events) source->Add(event);
    log::Info("Input script {}: {} events", file.string(), source->Remaining());
  } else {
    log::Error("Input script {}; no scripted input", error);
  }
  return source;
}

void ScriptedInputSource::Add(ScriptedEvent event) {
  // Finds the first pending event later than the new one, so equal times keep the order of adding
  // and a tap's press stays ahead of its release. The search starts at _next because earlier
  // events are already delivered: with events at 1.0 and 3.0 and the first one played, an event
  // for 0.5 goes in just before 3.0 and fires at the next poll.
  const auto at = std::upper_bound(_events.begin() + static_cast<std::ptrdiff_t>(_next), _events.end(), event.t,
                                   [](double t, const ScriptedEvent& e) { return t < e.t; });
  _events.insert(at, event);
}

ScriptedInputSource& ScriptedInputSource::Down(double t, glm::vec2 position) {
  Add({t, InputEventType::PointerDown, position});
  return *this;
}
ScriptedInputSource& ScriptedInputSource::Move(double t, glm::vec2 position) {
  Add({t, InputEventType::PointerMove, position});
  return *this;
}
ScriptedInputSource& ScriptedInputSource::Up(double t) {
  Add({t, InputEventType::PointerUp, std::nullopt});
  return *this;
}
ScriptedInputSource& ScriptedInputSource::Up(double t, glm::vec2 position) {
  Add({t, InputEventType::PointerUp, position});
  return *this;
}
ScriptedInputSource& ScriptedInputSource::Tap(double t, glm::vec2 position) {
  return Down(t, position).Up(t, position);
}
ScriptedInputSource& ScriptedInputSource::KeyPress(double t, Key key) {
  Add({t, InputEventType::KeyDown, std::nullopt, key});
  return *this;
}

void ScriptedInputSource::Poll(const PollContext& context, std::vector<InputEvent>& out) {
  // Hands out every event that is due, so a long frame can deliver several at once. An event for
  // 1.0 is due when the clock reads 0.9999995, because the slack lifts that to 1.0000005.
  while (_next < _events.size() && _events[_next].t <= context.realTime + kTimeSlack) {
    const ScriptedEvent& event = _events[_next++];
    // An event without a position repeats the last one given, because InputSystem takes the
    // position of a release as the pointer's new place.
    if (event.position) _position = *event.position;
    out.push_back({event.type, _position, event.key});
  }
}

}  // namespace rs::input
