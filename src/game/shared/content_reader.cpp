/*
 * Checks JSON values and copies them into C++ variables. ReadObjectFile supplies the document, and
 * the Read overloads each take one value together with its path for the log. They write to the
 * output only after the whole value has passed, so a caller can preset a default and keep it on
 * failure. Failures raise the error count behind HadErrors, whether they go through Error or are
 * counted in place.
 */
#include "game/shared/content_reader.h"

#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<ContentReader::Json> ContentReader::ReadObjectFile() {
  std::optional<std::string> text = rs::files::ReadAll(_file);
  if (!text) {
    // ReadAll logs every failure except a missing file.
    if (!std::filesystem::exists(_file)) rs::log::Error("{}: missing content file", _file.string());
    // Counted here because neither message for a failed read goes through Error.
    ++_errors;
    return std::nullopt;
  }
  std::string error;
  std::optional<Json> json = rs::files::ParseJson(*text, _file.string(), error);
  if (!json) {
    // ParseJson was given the file name for its message, so the text is logged as it comes and
    // counted by hand.
    rs::log::Error("{}", error);
    ++_errors;
    return std::nullopt;
  }
  if (!json->is_object()) {
    Error("", "expected a JSON object, found " + Describe(*json));
    return std::nullopt;
  }
  return json;
}

// At the top level there is no leading dot: an empty path with "themes" gives "themes".
std::string ContentReader::Member(std::string_view path, std::string_view name) {
  return path.empty() ? std::string(name) : std::string(path) + "." + std::string(name);
}

std::string ContentReader::Item(std::string_view path, size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

void ContentReader::Error(std::string_view path, std::string_view message) {
  ++_errors;
  if (path.empty()) rs::log::Error("{}: {}", _file.string(), message);
  else rs::log::Error("{}: {}: {}", _file.string(), path, message);
}

// Logs directly instead of through Error, which would raise the count and make HadErrors true for
// a mere typo.
void ContentReader::WarnUnknownKeys(const Json& object, std::string_view path,
                                    std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      rs::log::Warning("{}: {}: unknown key, ignored", _file.string(), Member(path, key));
}

bool ContentReader::IsObject(const Json& json, std::string_view path) {
  if (json.is_object()) return true;
  Error(path, "expected an object, found " + Describe(json));
  return false;
}

bool ContentReader::Read(const Json& json, std::string_view path, int32_t& out) {
  std::optional<int32_t> number = rs::files::AsInt32(json);
  if (!number) {
    Error(path, "expected a whole number in the int32 range, found " + Describe(json));
    return false;
  }
  out = *number;
  return true;
}

bool ContentReader::Read(const Json& json, std::string_view path, float& out) {
  // The type test goes first because get throws on a string or an array. A number too large for a
  // float, such as 1e40, becomes infinity in the conversion and is refused too.
  if (!json.is_number() || !std::isfinite(json.get<float>())) {
    Error(path, "expected a number, found " + Describe(json));
    return false;
  }
  out = json.get<float>();
  return true;
}

bool ContentReader::Read(const Json& json, std::string_view path, std::string& out) {
  if (!json.is_string()) {
    Error(path, "expected a string, found " + Describe(json));
    return false;
  }
  out = json.get<std::string>();
  return true;
}

bool ContentReader::Read(const Json& json, std::string_view path, glm::vec2& out) {
  // The size must be known before json[0] and json[1] are used, since indexing a const array past
  // its end is undefined.
  if (!json.is_array() || json.size() != 2) {
    Error(path, "expected [x, y], found " + Describe(json));
    return false;
  }
  // Filled as a local first: [1, "x"] logs a fault at item 1 and leaves the output untouched, not
  // half changed.
  glm::vec2 value;
  if (!Read(json[0], Item(path, 0), value.x) || !Read(json[1], Item(path, 1), value.y)) return false;
  out = value;
  return true;
}

bool ContentReader::Read(const Json& json, std::string_view path, glm::vec3& out) {
  if (!json.is_array() || json.size() != 3) {
    Error(path, "expected [x, y, z], found " + Describe(json));
    return false;
  }
  // No range is checked here, so a colour component of 2 passes; limits are up to the caller.
  glm::vec3 value;
  if (!Read(json[0], Item(path, 0), value.x) || !Read(json[1], Item(path, 1), value.y) ||
      !Read(json[2], Item(path, 2), value.z))
    return false;
  out = value;
  return true;
}

std::string ContentReader::Describe(const Json& json) { return rs::files::ShortText(json); }

}  // namespace game
