/*
 * Turns JSON text into checked C++ values and gathers what is wrong with it. ContentFile reads and
 * parses the text and wraps the top-level object in a ContentObject. Lookups by key pass through
 * Find, which marks the key as known, and the value found goes to ContentReader, which reports a
 * fault with its JSON path and answers nullopt. The objects of one file share its reader by
 * reference and point into the parsed document, so both must outlive them. Keys nobody asked for
 * come out as warnings when a ContentObject is destroyed.
 */
#include "game/content/reading/content_reader.h"

#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// An enum with this few names lists them in its error; an easing curve has 31.
constexpr size_t kListedNames = 3;

// A JSON number that fits a float.
std::optional<float> AsFloat(const nlohmann::ordered_json& json) {
  if (!json.is_number()) return std::nullopt;
  const double number = json.get<double>();
  // Checked as a double before narrowing: 1e39 is a valid double but beyond float's range, so it
  // is refused here.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string ContentReader::Member(std::string_view path, std::string_view name) {
  return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

std::string ContentReader::Item(std::string_view path, size_t index) { return fmt::format("{}[{}]", path, index); }

void ContentReader::Error(std::string_view path, std::string_view what) {
  _errors.push_back(path.empty() ? fmt::format("{}: {}", _source, what)
                                 : fmt::format("{}: {}: {}", _source, path, what));
  rs::log::Error("{}", _errors.back());
}

// Logged but not kept in _errors, so a warning does not make HadErrors true.
void ContentReader::Warning(std::string_view path, std::string_view what) {
  if (path.empty())
    rs::log::Warning("{}: {}", _source, what);
  else
    rs::log::Warning("{}: {}: {}", _source, path, what);
}

void ContentReader::Expected(std::string_view path, std::string_view what, const Json& found) {
  Error(path, fmt::format("expected {}, found {}", what, rs::files::ShortText(found)));
}

void ContentReader::NotAName(std::string_view path, const std::string& found) {
  Error(path, "must be a name (letters, digits, '_', '-', '.'; no '..'), found " + rs::files::ShortText(found));
}

std::optional<float> ContentReader::ReadNumber(const Json& json, std::string_view path) {
  std::optional<float> number = AsFloat(json);
  if (!number) Expected(path, "a number", json);
  return number;
}

std::optional<int32_t> ContentReader::ReadInt(const Json& json, std::string_view path) {
  std::optional<int32_t> number = rs::files::AsInt32(json);
  if (!number) Expected(path, "a whole number in the int32 range", json);
  return number;
}

std::optional<int32_t> ContentReader::ReadMoneyCount(const Json& json, std::string_view path) {
  std::optional<int32_t> count = ReadInt(json, path);
  // An empty count passes straight through because ReadInt has already reported it; only the range
  // fault is reported below.
  if (!count || (*count >= 0 && *count <= kMaxMoneyCount)) return count;
  Error(path, fmt::format("must be 0 to {}, found {}", kMaxMoneyCount, *count));
  return std::nullopt;
}

std::optional<int32_t> ContentReader::ReadHitPoints(const Json& json, std::string_view path) {
  std::optional<float> health = ReadNumber(json, path);
  if (!health) return std::nullopt;
  // int32's largest value rounds up to 2^31 as a float, so every whole float below it fits.
  const float beyond = static_cast<float>(std::numeric_limits<int32_t>::max());
  // The upper test must be >=, because beyond is 2147483648 and casting that to int32_t is
  // undefined. The largest float let through is 2147483520. A value such as 2.5 fails the floor
  // test.
  if (*health < 1.0f || std::floor(*health) != *health || *health >= beyond) {
    Error(path, fmt::format("must be a whole number of at least 1, found {}", *health));
    return std::nullopt;
  }
  return static_cast<int32_t>(*health);
}

std::optional<bool> ContentReader::ReadBool(const Json& json, std::string_view path) {
  if (json.is_boolean()) return json.get<bool>();
  Expected(path, "true or false", json);
  return std::nullopt;
}

std::optional<std::string> ContentReader::ReadString(const Json& json, std::string_view path) {
  if (json.is_string()) return json.get<std::string>();
  Expected(path, "a string", json);
  return std::nullopt;
}

template <int N>
std::optional<glm::vec<N, float>> ContentReader::ReadNumbers(const Json& json, std::string_view path,
                                                             std::string_view what) {
  glm::vec<N, float> vector(0.0f);
  // The size is checked before any indexing. Components go through AsFloat, not ReadNumber, so a
  // vector with several bad items gives one error that shows it whole.
  bool fits = json.is_array() && json.size() == N;
  for (int i = 0; fits && i < N; ++i) {
    std::optional<float> number = AsFloat(json[static_cast<size_t>(i)]);
    fits = number.has_value();
    if (fits) vector[i] = *number;
  }
  if (fits) return vector;
  Expected(path, what, json);
  return std::nullopt;
}

// The template's body is in this file while Read in the header calls it, so each size used there
// needs an instantiation here or the link fails.
template std::optional<glm::vec2> ContentReader::ReadNumbers<2>(const Json&, std::string_view, std::string_view);
template std::optional<glm::vec3> ContentReader::ReadNumbers<3>(const Json&, std::string_view, std::string_view);
template std::optional<glm::vec4> ContentReader::ReadNumbers<4>(const Json&, std::string_view, std::string_view);

std::optional<glm::vec3> ContentReader::ReadHexRgb(const Json& json, std::string_view path) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    glm::vec3 color(0.0f);
    // Exactly seven characters are needed, which keeps the indexes 1 to 6 below in bounds.
    // "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0).
    bool valid = text.size() == 7 && text[0] == '#';
    for (int channel = 0; channel < 3 && valid; ++channel) {
      std::optional<int> high = HexDigit(text[static_cast<size_t>(1 + channel * 2)]);
      std::optional<int> low = HexDigit(text[static_cast<size_t>(2 + channel * 2)]);
      valid = high && low;
      if (valid) color[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    if (valid) return color;
  }
  Expected(path, "a colour \"#rrggbb\"", json);
  return std::nullopt;
}

void ContentReader::UnknownName(std::string_view path, std::string_view type, const std::string& name,
                                std::span<const std::string_view> names) {
  std::string message = fmt::format("unknown {} \"{}\"", type, name);
  if (names.size() <= kListedNames) {
    message += " (";
    // The last name is joined with " or " and earlier ones with commas: three names read "A, B or
    // C". A single name gets no separator, since i == 0 is tested first.
    for (size_t i = 0; i < names.size(); ++i)
      message += fmt::format("{}{}", i == 0 ? "" : i + 1 == names.size() ? " or " : ", ", names[i]);
    message += ")";
  }
  Error(path, message);
}

// Tests value against limit and, on failure, words only the bounds that are finite. component
// changes the wording to say that the limit holds for each part of a vector.
bool ContentReader::Passes(double value, Range limit, const Json& json, std::string_view path, bool component) {
  if ((limit.lowInclusive ? value >= limit.low : value > limit.low) && value <= limit.high) return true;
  const bool hasLow = limit.low != -std::numeric_limits<double>::infinity();
  const bool hasHigh = limit.high != std::numeric_limits<double>::infinity();
  std::string range;
  if (hasLow && hasHigh && limit.lowInclusive)
    range = fmt::format("from {} to {}", limit.low, limit.high);
  else if (hasLow)
    range = fmt::format("{} {}", limit.lowInclusive ? "at least" : "above", limit.low);
  // Skipped for a closed range, whose text already has both ends. An exclusive low end gets the
  // upper bound appended, as in "above 0 and at most 5".
  if (hasHigh && !(hasLow && limit.lowInclusive))
    range += fmt::format("{}at most {}", hasLow ? " and " : "", limit.high);
  Error(path, fmt::format("{} be {}, found {}", component ? "each component must" : "must", range,
                          rs::files::ShortText(json)));
  return false;
}

bool ContentReader::InWorld(float value, const Json& json, std::string_view path) {
  if (std::fabs(value) <= kMaxCoordinate) return true;
  Error(path, fmt::format("must lie within -{0} to {0} on every axis, found {1}", kMaxCoordinate,
                          rs::files::ShortText(json)));
  return false;
}

// Takes a null object without reporting it, for callers that have already dealt with the absence.
ContentObject::ContentObject(ContentReader& reader, const Json* object, std::string path)
    : _reader(reader), _object(object), _path(std::move(path)) {}

ContentObject::ContentObject(ContentReader& reader, const Json& json, std::string path)
    : ContentObject(reader, json.is_object() ? &json : nullptr, std::move(path)) {
  // path has been moved from by now, so the message must use _path.
  if (!_object) _reader.Expected(_path, "an object", json);
}

// The check waits until destruction because only then have all the lookups been made. A reader
// without an object has nothing to check.
ContentObject::~ContentObject() {
  if (!_object) return;
  for (const auto& [key, value] : _object->items())
    if (std::find(_known.begin(), _known.end(), key) == _known.end())
      _reader.Warning(PathOf(key), "unknown key, ignored");
}

// Does not mark the key as known, so a key that is only tested this way still gets the warning.
bool ContentObject::Has(std::string_view key) const { return _object && _object->contains(key); }

// Without an object even a required key gives null silently, so one bad parent does not produce an
// error for each of its children. A JSON null counts as present and is returned as a value.
const ContentObject::Json* ContentObject::Find(std::string_view key, Need need) {
  if (!_object) return nullptr;
  // Marked before the lookup, so a key whose value later proves faulty is not also warned about as
  // unknown.
  Skip(key);
  auto found = _object->find(key);
  if (found != _object->end()) return &*found;
  if (need == Need::Required) _reader.Error(PathOf(key), "missing");
  return nullptr;
}

void ContentObject::Skip(std::string_view key) {
  if (std::find(_known.begin(), _known.end(), key) == _known.end()) _known.emplace_back(key);
}

ContentObject ContentObject::Object(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  // Absent: the private constructor adds no error, as Find has reported the key if it was
  // required. A value of the wrong kind goes to the public constructor below, which does report
  // it.
  if (!value) return ContentObject(_reader, nullptr, PathOf(key));
  return ContentObject(_reader, *value, PathOf(key));
}

// The pointer refers into the parsed document and is valid only as long as that is.
const ContentObject::Json::array_t* ContentObject::Array(std::string_view key, Need need) {
  const Json* value = Find(key, need);
  if (!value) return nullptr;
  if (value->is_array()) return &value->get_ref<const Json::array_t&>();
  _reader.Expected(PathOf(key), "an array", *value);
  return nullptr;
}

// The members are initialised in their declared order, which matters: Load reports through
// _reader, and _root points into _json. Destruction runs in reverse, so _root can still warn
// through _reader.
ContentFile::ContentFile(const std::filesystem::path& file, std::string source)
    : _reader(source.empty() ? file.string() : std::move(source)),
      _json(Load(file)),
      _root(_reader, _json ? &*_json : nullptr, "") {}

ContentFile::ContentFile(std::string source, std::string_view text)
    : _reader(std::move(source)), _json(Parse(text)), _root(_reader, _json ? &*_json : nullptr, "") {}

ContentFile ContentFile::FromText(std::string_view text, std::string source) {
  // Built directly in the caller's object. A copy would leave _root pointing into the old one,
  // which is why copying is deleted.
  return ContentFile(std::move(source), text);
}

std::optional<ContentReader::Json> ContentFile::Load(const std::filesystem::path& file) {
  std::optional<std::string> text = rs::files::ReadAll(file, rs::files::kMaxContentBytes);
  if (!text) {
    // ReadAll logs failures other than a missing file; say plainly what is not there.
    _reader.Error("", std::filesystem::exists(file) ? "could not be read" : "file not found");
    return std::nullopt;
  }
  return Parse(*text);
}

std::optional<ContentReader::Json> ContentFile::Parse(std::string_view text) {
  std::string parseError;
  std::optional<ContentReader::Json> json = rs::files::ParseJson(text, _reader.Source(), parseError);
  if (!json) {
    // The parser's message starts with the source already.
    _reader.Error("", std::string_view(parseError).substr(std::min(parseError.size(), _reader.Source().size() + 2)));
    return std::nullopt;
  }
  // Reported here and turned into nullopt, so _root gets a null object and does not report the
  // same fault again.
  if (!json->is_object()) {
    _reader.Expected("", "an object", *json);
    return std::nullopt;
  }
  return json;
}

}  // namespace game
