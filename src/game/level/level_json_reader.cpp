/*
 * Checks and converts JSON values, reporting each problem together with the place it was found.
 * The free Read functions test one value and return nullopt after an error; ObjectReader looks up
 * a key and passes its value to them with the full path. It remembers the keys it was asked for,
 * and its destructor warns about the rest. The JSON has to outlive the reader, which keeps a
 * pointer to it and walks it once more at the end.
 */
#include "game/level/level_json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/files/json_text.h"
#include "platform/log/log.h"

namespace game::level_json {

std::string LevelIssues::Line(std::string_view path, std::string_view what) const {
  if (path.empty()) return fmt::format("{}: {}", _source, what);
  return fmt::format("{}: {}: {}", _source, path, what);
}

void LevelIssues::Error(std::string_view path, std::string_view what) {
  // The finished line is kept as well as logged. Warning only logs, so a warning never lands in
  // this list.
  _errors.push_back(Line(path, what));
  rs::log::Error("{}", _errors.back());
}

void LevelIssues::Warning(std::string_view path, std::string_view what) {
  rs::log::Warning("{}", Line(path, what));
}

std::string ChildPath(std::string_view path, std::string_view key) {
  // The root's path is empty, so its keys get no leading dot: "spawn" first, then "spawn.yaw"
  // below it.
  if (path.empty()) return std::string(key);
  return fmt::format("{}.{}", path, key);
}

// Indexes count from 0, so the third stage is "stages[2]".
std::string IndexPath(std::string_view path, size_t index) { return fmt::format("{}[{}]", path, index); }

namespace {

void Expected(LevelIssues& issues, std::string_view path, std::string_view what, const Json& found) {
  issues.Error(path, fmt::format("expected {}, found {}", what, rs::files::ShortText(found)));
}

std::optional<float> NumberAt(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  // Tested while still a double: 1e39 is finite there but above the largest float, about 3.4e38,
  // and converting it would be undefined.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

template <int N>
std::optional<glm::vec<N, float>> ReadVector(LevelIssues& issues, const Json& value, std::string_view path) {
  std::string_view what = N == 2 ? "an array of 2 numbers" : "an array of 3 numbers";
  // The length must match exactly, so three numbers are refused where two are wanted.
  if (!value.is_array() || value.size() != N) {
    Expected(issues, path, what, value);
    return std::nullopt;
  }
  glm::vec<N, float> vector(0.0f);
  for (int i = 0; i < N; ++i) {
    std::optional<float> number = NumberAt(value[static_cast<size_t>(i)]);
    // One bad element refuses the whole vector, and the error quotes the array and not just that
    // element.
    if (!number) {
      Expected(issues, path, what, value);
      return std::nullopt;
    }
    vector[i] = *number;
  }
  return vector;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::optional<float> ReadFloat(LevelIssues& issues, const Json& value, std::string_view path) {
  std::optional<float> number = NumberAt(value);
  if (!number) Expected(issues, path, "a number", value);
  return number;
}

std::optional<int> ReadInt(LevelIssues& issues, const Json& value, std::string_view path) {
  std::optional<int32_t> number = rs::files::AsInt32(value);
  if (!number) Expected(issues, path, "a whole number", value);
  return number;
}

std::optional<bool> ReadBool(LevelIssues& issues, const Json& value, std::string_view path) {
  if (value.is_boolean()) return value.get<bool>();
  Expected(issues, path, "true or false", value);
  return std::nullopt;
}

std::optional<std::string> ReadString(LevelIssues& issues, const Json& value, std::string_view path) {
  if (value.is_string()) return value.get<std::string>();
  Expected(issues, path, "a string", value);
  return std::nullopt;
}

std::optional<glm::vec2> ReadVec2(LevelIssues& issues, const Json& value, std::string_view path) {
  return ReadVector<2>(issues, value, path);
}

std::optional<glm::vec3> ReadVec3(LevelIssues& issues, const Json& value, std::string_view path) {
  return ReadVector<3>(issues, value, path);
}

std::optional<glm::vec3> ReadColor(LevelIssues& issues, const Json& value, std::string_view path) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Seven characters are the '#' and three pairs of digits; a short form such as "#abc" is
    // refused.
    if (text.size() == 7 && text[0] == '#') {
      glm::vec3 color(0.0f);
      bool valid = true;
      for (int channel = 0; channel < 3 && valid; ++channel) {
        // Channel 1 reads text[3] and text[4]. For "#ff8000" the channels are 255, 128 and 0,
        // which gives about (1, 0.502, 0).
        std::optional<int> high = HexDigit(text[1 + channel * 2]);
        std::optional<int> low = HexDigit(text[2 + channel * 2]);
        // Both digits must be there before either is used, and a bad pair ends the loop.
        valid = high && low;
        if (valid) color[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
      }
      if (valid) return color;
    }
  }
  Expected(issues, path, "a colour \"#rrggbb\"", value);
  return std::nullopt;
}

ObjectReader::ObjectReader(LevelIssues& issues, const Json& value, std::string path)
    : _issues(issues), _path(std::move(path)) {
  if (value.is_object()) {
    _object = &value;
  } else {
    // _object stays unset here, so later lookups return nothing and report no missing keys: this
    // one error stands for the whole block.
    Expected(issues, _path, "an object", value);
  }
}

// The check runs as the reader goes out of scope, so a key must have been read or skipped by then
// to escape the warning.
ObjectReader::~ObjectReader() {
  if (!_object) return;
  for (const auto& [key, value] : _object->items()) {
    if (std::find(_known.begin(), _known.end(), key) == _known.end()) {
      _issues.Warning(PathOf(key), "unknown key, ignored");
    }
  }
}

// Asking does not mark the key as known. A caller that only tests for it still has to read or Skip
// it, or the destructor warns.
bool ObjectReader::Has(std::string_view key) const { return _object && _object->contains(key); }

const Json* ObjectReader::Find(std::string_view key, Need need) {
  if (!_object) return nullptr;
  // Marked before the lookup, so a key whose value turns out to have the wrong type is not called
  // unknown as well.
  Skip(key);
  auto found = _object->find(key);
  // A key that holds null counts as found. It goes on to the type check and is reported as a wrong
  // value, not as missing.
  if (found != _object->end()) return &*found;
  if (need == Need::Required) _issues.Error(PathOf(key), "missing");
  return nullptr;
}

void ObjectReader::Skip(std::string_view key) {
  // A key is stored once however often it is asked for.
  if (std::find(_known.begin(), _known.end(), key) == _known.end()) _known.emplace_back(key);
}

std::optional<float> ObjectReader::Float(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadFloat(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<float> ObjectReader::FloatAbove(std::string_view key, Need need, float minimum, bool inclusive) {
  std::optional<float> number = Float(key, need);
  if (!number) return std::nullopt;
  // With a minimum of 0, the value 0 passes the inclusive test and fails the other one.
  if (inclusive ? *number >= minimum : *number > minimum) return number;
  _issues.Error(PathOf(key), fmt::format("must be {} {}, found {}", inclusive ? "at least" : "greater than",
                                         minimum, *number));
  return std::nullopt;
}

std::optional<float> ObjectReader::PositiveFloat(std::string_view key, Need need) {
  return FloatAbove(key, need, 0.0f, false);
}

std::optional<float> ObjectReader::NonNegativeFloat(std::string_view key, Need need) {
  return FloatAbove(key, need, 0.0f, true);
}

std::optional<int> ObjectReader::Int(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadInt(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<int> ObjectReader::NonNegativeInt(std::string_view key, Need need) {
  std::optional<int> number = Int(key, need);
  // An empty result goes straight back, so a missing or malformed number gets no second error, and
  // the comparison never touches an empty optional.
  if (!number || *number >= 0) return number;
  _issues.Error(PathOf(key), fmt::format("must be at least 0, found {}", *number));
  return std::nullopt;
}

std::optional<bool> ObjectReader::Bool(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadBool(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<std::string> ObjectReader::String(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadString(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<glm::vec2> ObjectReader::Vec2(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadVec2(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<glm::vec3> ObjectReader::Vec3(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadVec3(_issues, *value, PathOf(key)) : std::nullopt;
}

std::optional<glm::vec3> ObjectReader::Color(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  return value ? ReadColor(_issues, *value, PathOf(key)) : std::nullopt;
}

const Json::array_t* ObjectReader::Array(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  if (!value) return nullptr;
  // Points into the document without copying, so it is valid only as long as the JSON is. An empty
  // array still gives a pointer, while null means the key was absent or held something else.
  if (value->is_array()) return &value->get_ref<const Json::array_t&>();
  Expected(_issues, PathOf(key), "an array", *value);
  return nullptr;
}

}  // namespace game::level_json
