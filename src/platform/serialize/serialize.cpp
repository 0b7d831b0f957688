/*
 * Converts documents to typed JSON and back. Writing recurses through ToJsonValue, which tags each
 * value with its kind. Reading parses the text, then hands each top-level entry to one Reader,
 * whose Read recurses through arrays and records and returns nothing on a fault. A fault is
 * recorded once, where it is found, and the levels above only pass the empty result up, so one bad
 * entry costs one error and leaves its neighbours intact.
 */
#include "platform/serialize/serialize.h"

#include "platform/core/number_text.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace rs::serial {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by Kind.
constexpr std::array<std::string_view, 7> kKindNames = {"int", "float", "bool", "string", "enum", "array", "record"};

// The inverse of the kKindNames lookup in ToJsonValue: the index found is the Kind, so "bool" at
// index 2 gives Kind 2. The match is exact, so "Int" names nothing.
std::optional<Kind> KindNamed(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == name) return static_cast<Kind>(i);
  return std::nullopt;
}

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1.
Json FloatToJson(float value) {
  // JSON has no number for NaN or the infinities, so they become the strings that ReadFloat
  // accepts.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // A direct cast of 0.1f to double would be written as 0.10000000149011612; going through the
  // text "0.1" gives the double that prints as 0.1.
  double wide = 0;
  ParseDouble(ShortestText(value), wide);
  return wide;
}

// The accessors are dereferenced unchecked because each case uses only the one for its own kind.
Json ToJsonValue(const Value& value) {
  Json json = Json::object();
  json["type"] = kKindNames[static_cast<size_t>(value.GetKind())];
  switch (value.GetKind()) {
    case Kind::Int:
      json["value"] = *value.AsInt();
      break;
    case Kind::Float:
      json["value"] = FloatToJson(*value.AsFloat());
      break;
    case Kind::Bool:
      json["value"] = *value.AsBool();
      break;
    case Kind::String:
      json["value"] = *value.AsString();
      break;
    case Kind::Enum:
      json["enum"] = value.AsEnum()->type;
      json["value"] = value.AsEnum()->value;
      break;
    case Kind::Array: {
      json["element"] = value.AsArray()->elementType;
      Json items = Json::array();
      // Items carry their own "type" although "element" already names it, because Read takes them
      // through the same path as any other value.
      for (const Value& item : value.AsArray()->items) items.push_back(ToJsonValue(item));
      json["value"] = std::move(items);
      break;
    }
    case Kind::Record: {
      json["record"] = value.AsRecord()->type;
      Json fields = Json::object();
      for (const auto& [name, field] : value.AsRecord()->fields) fields[name] = ToJsonValue(field);
      json["value"] = std::move(fields);
      break;
    }
  }
  return json;
}

// Reads one typed value; the first fault found inside it is recorded against its path.
class Reader {
 public:
  // Keeps only a view of the source name, so that text must outlive the Reader.
  explicit Reader(std::string_view source) : _source(source) {}

  // An empty result means that exactly one error has been recorded, so callers return it on
  // without calling Fail again. `path` locates the value for the message and grows with each
  // level, as in "progress.stars" or "scores[1]".
  std::optional<Value> Read(const Json& json, const std::string& path) {
    // Membership is tested before indexing, since operator[] on a const JSON object requires the
    // key to exist.
    if (!json.is_object() || !json.contains("type"))
      return Fail(path,
                  "expected a typed value like {\"type\": \"int\", \"value\": 3}, found " + files::ShortText(json));
    const Json& type = json["type"];
    // get_ref throws when the JSON is not a string, hence the is_string test first.
    std::optional<Kind> kind = type.is_string() ? KindNamed(type.get_ref<const std::string&>()) : std::nullopt;
    if (!kind)
      return Fail(path, "\"type\" must be one of int, float, bool, string, enum, array, record; found " +
                            files::ShortText(type));
    if (!json.contains("value")) return Fail(path, "missing \"value\"");
    const Json& value = json["value"];
    switch (*kind) {
      case Kind::Int: {
        std::optional<int32_t> number = ReadInt(value, path);
        return number ? std::optional(Value::Int(*number)) : std::nullopt;
      }
      case Kind::Float:
        return ReadFloat(value, path);
      case Kind::Bool:
        if (!value.is_boolean()) return Fail(path, "\"value\" must be true or false, found " + files::ShortText(value));
        return Value::Bool(value.get<bool>());
      case Kind::String:
        if (!value.is_string()) return Fail(path, "\"value\" must be a string, found " + files::ShortText(value));
        return Value::String(value.get<std::string>());
      case Kind::Enum: {
        std::optional<std::string> name = TypeName(json, "enum", path);
        if (!name) return std::nullopt;
        std::optional<int32_t> number = ReadInt(value, path);
        // The number is kept raw; whether it names a value of the C++ enum is not checked here.
        return number ? std::optional(Value::Enum(std::move(*name), *number)) : std::nullopt;
      }
      case Kind::Array:
        return ReadArray(json, value, path);
      case Kind::Record:
        return ReadRecord(json, value, path);
    }
    return std::nullopt;
  }

  // Moves the list out, so call it once, after the last Read.
  std::vector<std::string> TakeErrors() { return std::move(_errors); }

 private:
  // Returns nullopt so that a check can record its error and leave in one statement.
  std::optional<Value> Fail(const std::string& path, const std::string& message) {
    _errors.push_back(fmt::format("{}: '{}': {}", _source, path, message));
    return std::nullopt;
  }

  // Records the error itself; a caller seeing nullopt has nothing to add.
  std::optional<int32_t> ReadInt(const Json& value, const std::string& path) {
    std::optional<int32_t> number = files::AsInt32(value);
    if (!number) Fail(path, "\"value\" must be a whole number in the int32 range, found " + files::ShortText(value));
    return number;
  }

  std::optional<Value> ReadFloat(const Json& value, const std::string& path) {
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      if (text == "nan") return Value::Float(std::numeric_limits<float>::quiet_NaN());
      if (text == "inf") return Value::Float(std::numeric_limits<float>::infinity());
      if (text == "-inf") return Value::Float(-std::numeric_limits<float>::infinity());
    }
    // Doubles below this round to a finite float; the largest float's own shortest text reads
    // back as a double a hair above that float, so the limit is not FLT_MAX.
    constexpr double kFloatOverflow = 0x1.ffffffp127;
    // Whole numbers such as 3 are accepted too. The comparison is strict because the limit lies
    // halfway between the largest float and 2^128, and that tie rounds to infinity; 1e39 is
    // refused.
    if (value.is_number()) {
      double wide = value.get<double>();
      if (std::fabs(wide) < kFloatOverflow) return Value::Float(static_cast<float>(wide));
    }
    return Fail(path, "\"value\" must be a number in the float range (or \"nan\", \"inf\", \"-inf\"), found " +
                          files::ShortText(value));
  }

  // Reads the member that names an enum, record or element type. An empty name is refused like a
  // missing one.
  std::optional<std::string> TypeName(const Json& json, const char* member, const std::string& path) {
    if (json.contains(member) && json[member].is_string() && !json[member].get_ref<const std::string&>().empty())
      return json[member].get<std::string>();
    Fail(path, fmt::format("\"{}\" must name the type, found {}", member,
                           json.contains(member) ? files::ShortText(json[member]) : "nothing"));
    return std::nullopt;
  }

  std::optional<Value> ReadArray(const Json& json, const Json& value, const std::string& path) {
    std::optional<std::string> element = TypeName(json, "element", path);
    if (!element) return std::nullopt;
    if (!value.is_array()) return Fail(path, "\"value\" must be an array, found " + files::ShortText(value));
    std::vector<Value> items;
    items.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      std::string itemPath = fmt::format("{}[{}]", path, i);
      std::optional<Value> item = Read(value[i], itemPath);
      // One bad item drops the whole array, so indices never shift to close a gap.
      if (!item) return std::nullopt;
      // Compares type names, so in an "int" array a float at index 1 fails as "scores[1]". Nested
      // arrays compare only as "array", whatever their own elements are.
      if (item->TypeName() != *element)
        return Fail(itemPath, fmt::format("the array holds {} items, found {}", *element, item->Describe()));
      items.push_back(std::move(*item));
    }
    return Value::Array(std::move(*element), std::move(items));
  }

  std::optional<Value> ReadRecord(const Json& json, const Json& value, const std::string& path) {
    std::optional<std::string> type = TypeName(json, "record", path);
    if (!type) return std::nullopt;
    if (!value.is_object())
      return Fail(path, "\"value\" must be an object of fields, found " + files::ShortText(value));
    Dictionary fields;
    for (const auto& [name, field] : value.items()) {
      std::optional<Value> read = Read(field, path + "." + name);
      // The first bad field ends the record; later fields are not looked at.
      if (!read) return std::nullopt;
      fields.Set(name, std::move(*read));
    }
    return Value::Record(std::move(*type), std::move(fields));
  }

  std::string_view _source;
  std::vector<std::string> _errors;
};

}  // namespace

std::string ToJson(const Document& document) {
  Json json = Json::object();
  for (const auto& [name, value] : document) json[name] = ToJsonValue(value);
  return json.dump(2);
}

// Text that fails to parse, or whose top level is not an object, leaves the document empty with a
// single error.
ReadResult FromJson(std::string_view text, std::string_view sourceName) {
  ReadResult result;
  std::string parseError;
  std::optional<Json> json = files::ParseJson(text, sourceName, parseError);
  if (!json) {
    result.errors.push_back(std::move(parseError));
  } else if (!json->is_object()) {
    result.errors.push_back(
        fmt::format("{}: expected a JSON object of named values, found {}", sourceName, files::ShortText(*json)));
  } else {
    Reader reader(sourceName);
    for (const auto& [name, value] : json->items()) {
      std::optional<Value> read = reader.Read(value, name);
      // No else is needed: the reader already holds the error for a skipped entry.
      if (read) result.document.Set(name, std::move(*read));
    }
    result.errors = reader.TakeErrors();
  }
  // Parse errors and entry errors both end up here, so each is logged once and callers need not
  // log them again.
  for (const std::string& error : result.errors) log::Error("{}", error);
  return result;
}

}  // namespace rs::serial
