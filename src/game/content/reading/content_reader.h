#pragma once
// Reading hand-authored JSON content (game documents, templates, levels) into C++ values. Every
// fault is logged as "<source>: <json path>: <what is wrong>", e.g.
//   "levels/Level_03.json: stages[1].moves[0].points: needs at least 2 points",
// and kept, so the caller can fall back on safe values or show the faults on an error panel.
// Values are numbers, whole numbers, true/false, strings, enums by name ("MUZZLE"), vectors
// [x, y] and [x, y, z], colours [r, g, b] and [r, g, b, a] (0..1) or "#rrggbb", and lists of them.
#include "game/content/reading/enum_names.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

enum class Need { Optional, Required };

// The range of a number, or of every component of a vector: Above(0), AtLeast(3),
// Between(1, 64), AtLeast(0).AtMost(100).
struct Range {
  double low = -std::numeric_limits<double>::infinity();
  bool lowInclusive = true;
  double high = std::numeric_limits<double>::infinity();  // inclusive
  constexpr Range AtMost(double value) const { return {low, lowInclusive, value}; }
};
constexpr Range Above(double value) { return {value, false}; }
constexpr Range AtLeast(double value) { return {value, true}; }
constexpr Range Between(double low, double high) { return {low, true, high}; }
using Limit = std::optional<Range>;

// How a value is written when its C++ type does not say: a glm::vec3 is [x, y, z] unless it is
// read as a colour.
struct Rgb {
  using Value = glm::vec3;
};
struct Rgba {
  using Value = glm::vec4;
};
struct HexRgb {
  using Value = glm::vec3;
};

// How far from the origin, along any axis, a level may place or size anything, in world units:
// far beyond any level, and near enough that floats keep the millimetres physics needs.
constexpr float kMaxCoordinate = 10000.0f;

// A point or an extent in the world, every component within +-kMaxCoordinate: [x, y, z], a
// ground-plane [x, z], or one length.
struct Coordinates {
  using Value = glm::vec3;
};
struct GroundCoordinates {
  using Value = glm::vec2;
};
struct Distance {
  using Value = float;
};

// Coins dropped at once, 0 to kMaxMoneyCount: each coin is a physics body, so a count stays
// within what a screen can show.
constexpr int32_t kMaxMoneyCount = 1000;
struct MoneyCount {
  using Value = int32_t;
};

// A target's health, counted in hits for chests and safes: a whole number of at least 1.
struct HitPoints {
  using Value = int32_t;
};

namespace content_format {
template <typename F>
struct Written {
  using Value = F;
};
template <typename F>
requires requires { typename F::Value; }
struct Written<F> {
  using Value = typename F::Value;
};
template <typename F>
struct Written<std::vector<F>> {
  using Value = std::vector<typename Written<F>::Value>;
};
template <typename F>
constexpr bool kIsList = false;
template <typename F>
constexpr bool kIsList<std::vector<F>> = true;
}  // namespace content_format

// The C++ value a format reads into (float for float, glm::vec3 for Rgb).
template <typename F>
using ValueOf = typename content_format::Written<F>::Value;

class ContentReader {
 public:
  using Json = nlohmann::ordered_json;

  // Lines name the content by `source`: a file's path, or "levels/Level_03.json".
  explicit ContentReader(std::string source) : _source(std::move(source)) {}

  // Paths: "" is the document itself; Member("a", "b") is "a.b", Item("a", 2) is "a[2]".
  static std::string Member(std::string_view path, std::string_view name);
  static std::string Item(std::string_view path, size_t index);

  void Error(std::string_view path, std::string_view what);
  void Warning(std::string_view path, std::string_view what);
  // Reports that `json` is not `what` ("expected [x, y, z], found [1,2]").
  void Expected(std::string_view path, std::string_view what, const Json& found);
  // Reports a name that is not a plain name (rs::files::IsPlainName), so cannot name a file.
  void NotAName(std::string_view path, const std::string& found);
  bool HadErrors() const { return !_errors.empty(); }
  const std::vector<std::string>& Errors() const { return _errors; }
  const std::string& Source() const { return _source; }

  // The value `json` holds written as F (float, int32_t, bool, std::string, glm::vec2, glm::vec3,
  // Rgb, Rgba, HexRgb, an enum, or a std::vector of one of these); nullopt, reported, when it
  // does not fit or falls below `limit`. A list is read whole or not at all, every bad item
  // reported.
  template <typename F>
  std::optional<ValueOf<F>> Read(const Json& json, std::string_view path, Limit limit = {});

 private:
  std::optional<float> ReadNumber(const Json& json, std::string_view path);
  std::optional<int32_t> ReadInt(const Json& json, std::string_view path);
  std::optional<int32_t> ReadMoneyCount(const Json& json, std::string_view path);
  std::optional<int32_t> ReadHitPoints(const Json& json, std::string_view path);
  std::optional<bool> ReadBool(const Json& json, std::string_view path);
  std::optional<std::string> ReadString(const Json& json, std::string_view path);
  template <int N>
  std::optional<glm::vec<N, float>> ReadNumbers(const Json& json, std::string_view path, std::string_view what);
  std::optional<glm::vec3> ReadHexRgb(const Json& json, std::string_view path);
  void UnknownName(std::string_view path, std::string_view type, const std::string& name,
                   std::span<const std::string_view> names);
  bool Passes(double value, Range limit, const Json& json, std::string_view path, bool component);
  bool InWorld(float value, const Json& json, std::string_view path);

  // The value when every component is within +-kMaxCoordinate; else reported.
  template <typename V>
  std::optional<V> InWorld(std::optional<V> value, const Json& json, std::string_view path) {
    if (!value) return value;
    if constexpr (std::is_arithmetic_v<V>) {
      if (!InWorld(*value, json, path)) return std::nullopt;
    } else {
      for (int i = 0; i < V::length(); ++i)
        if (!InWorld((*value)[i], json, path)) return std::nullopt;
    }
    return value;
  }

  template <typename V>
  bool WithinLimit(const V& value, Range limit, const Json& json, std::string_view path) {
    if constexpr (std::is_arithmetic_v<V>) {
      return Passes(static_cast<double>(value), limit, json, path, false);
    } else {
      for (int i = 0; i < V::length(); ++i)
        if (!Passes(value[i], limit, json, path, true)) return false;
      return true;
    }
  }

  std::string _source;
  std::vector<std::string> _errors;
};

// One JSON object being read. Keys that are asked for count as known; when the reader goes
// away it warns about every other key, so a misspelt key never passes silently.
class ContentObject {
 public:
  using Json = ContentReader::Json;

  // `json` must be an object; anything else is reported and the reader then reads nothing.
  ContentObject(ContentReader& reader, const Json& json, std::string path);
  ~ContentObject();
  ContentObject(const ContentObject&) = delete;
  ContentObject& operator=(const ContentObject&) = delete;

  bool IsObject() const { return _object != nullptr; }
  bool IsEmpty() const { return _object && _object->empty(); }
  bool Has(std::string_view key) const;
  // The value under `key`, marked as known; null when absent (an error when required).
  const Json* Find(std::string_view key, Need need = Need::Optional);
  // Marks a key as known without reading it (it has been reported some other way).
  void Skip(std::string_view key);
  std::string PathOf(std::string_view key) const { return ContentReader::Member(_path, key); }
  std::string ItemPath(std::string_view key, size_t index) const { return ContentReader::Item(PathOf(key), index); }
  const std::string& Path() const { return _path; }
  ContentReader& Reader() const { return _reader; }

  // The object under `key`; an absent one gives a reader that reads nothing.
  ContentObject Object(std::string_view key, Need need = Need::Optional);
  // The items of the array under `key` (an error when it is something else); null when absent.
  const Json::array_t* Array(std::string_view key, Need need = Need::Optional);

  // Calls each(key, value) for every member, each counting as known: for objects whose keys
  // are names the file chooses.
  template <typename Each>
  void ForEachMember(Each&& each) {
    if (!_object) return;
    for (const auto& [key, value] : _object->items()) {
      Skip(key);
      each(key, value);
    }
  }

  // Calls each(item, index) with a reader for every object in the array under `key`; an item
  // of another kind is reported and skipped.
  template <typename Each>
  void ForEachObject(std::string_view key, Need need, Each&& each) {
    const Json::array_t* items = Array(key, need);
    for (size_t i = 0; items && i < items->size(); ++i) {
      ContentObject item(_reader, (*items)[i], ItemPath(key, i));
      if (item.IsObject()) each(item, i);
    }
  }

  // The value under `key` written as F (see ContentReader::Read); nullopt when absent or faulty.
  template <typename F>
  std::optional<ValueOf<F>> Get(std::string_view key, Need need = Need::Optional, Limit limit = {}) {
    const Json* value = Find(key, need);
    return value ? _reader.Read<F>(*value, PathOf(key), limit) : std::nullopt;
  }
  template <typename F>
  std::optional<ValueOf<F>> Get(std::string_view key, Range limit) {
    return Get<F>(key, Need::Optional, limit);
  }

  // Reads the value under `key` over `out`, written as F (by default as out's own type). An
  // absent or faulty value leaves `out` as it is; false when something was wrong.
  template <typename F = void, typename T>
  bool Read(std::string_view key, T& out, Need need = Need::Optional, Limit limit = {}) {
    using Format = std::conditional_t<std::is_void_v<F>, T, F>;
    static_assert(std::is_same_v<ValueOf<Format>, T>, "the format reads into another type");
    std::optional<T> value = Get<Format>(key, need, limit);
    if (value) out = std::move(*value);
    return value || (!Has(key) && need == Need::Optional);
  }
  template <typename F = void, typename T>
  bool Read(std::string_view key, T& out, Range limit) {
    return Read<F>(key, out, Need::Optional, limit);
  }

 private:
  friend class ContentFile;
  ContentObject(ContentReader& reader, const Json* object, std::string path);

  ContentReader& _reader;
  const Json* _object = nullptr;
  std::string _path;
  std::vector<std::string> _known;
};

// A content file read whole: its reader, and its top-level object, which reads nothing when
// the file is missing, unreadable, broken or not a JSON object (reported once, as the file's
// fault).
class ContentFile {
 public:
  // Lines name the file `source` ("levels/Level_03.json"), or by its path.
  explicit ContentFile(const std::filesystem::path& file, std::string source = {});
  // Content already in memory, named `source`.
  static ContentFile FromText(std::string_view text, std::string source);
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;

  ContentReader& Reader() { return _reader; }
  ContentObject& Root() { return _root; }

 private:
  ContentFile(std::string source, std::string_view text);
  std::optional<ContentReader::Json> Load(const std::filesystem::path& file);
  std::optional<ContentReader::Json> Parse(std::string_view text);

  ContentReader _reader;
  std::optional<ContentReader::Json> _json;
  ContentObject _root;
};

template <typename F>
std::optional<ValueOf<F>> ContentReader::Read(const Json& json, std::string_view path, Limit limit) {
  std::optional<ValueOf<F>> value;
  if constexpr (content_format::kIsList<F>) {
    if (!json.is_array()) {
      Expected(path, "an array", json);
      return std::nullopt;
    }
    ValueOf<F> items;
    bool whole = true;
    for (size_t i = 0; i < json.size(); ++i) {
      std::optional<ValueOf<typename F::value_type>> item = Read<typename F::value_type>(json[i], Item(path, i), limit);
      whole = whole && item.has_value();
      if (item) items.push_back(std::move(*item));
    }
    if (whole) value = std::move(items);
    return value;
  } else if constexpr (std::is_same_v<F, float>) {
    value = ReadNumber(json, path);
  } else if constexpr (std::is_same_v<F, int32_t>) {
    value = ReadInt(json, path);
  } else if constexpr (std::is_same_v<F, bool>) {
    value = ReadBool(json, path);
  } else if constexpr (std::is_same_v<F, std::string>) {
    value = ReadString(json, path);
  } else if constexpr (std::is_same_v<F, glm::vec2>) {
    value = ReadNumbers<2>(json, path, "[x, y]");
  } else if constexpr (std::is_same_v<F, glm::vec3>) {
    value = ReadNumbers<3>(json, path, "[x, y, z]");
  } else if constexpr (std::is_same_v<F, Rgb>) {
    value = ReadNumbers<3>(json, path, "[r, g, b]");
  } else if constexpr (std::is_same_v<F, Rgba>) {
    value = ReadNumbers<4>(json, path, "[r, g, b, a]");
  } else if constexpr (std::is_same_v<F, HexRgb>) {
    value = ReadHexRgb(json, path);
  } else if constexpr (std::is_same_v<F, Coordinates>) {
    value = InWorld(ReadNumbers<3>(json, path, "[x, y, z]"), json, path);
  } else if constexpr (std::is_same_v<F, GroundCoordinates>) {
    value = InWorld(ReadNumbers<2>(json, path, "[x, z]"), json, path);
  } else if constexpr (std::is_same_v<F, Distance>) {
    value = InWorld(ReadNumber(json, path), json, path);
  } else if constexpr (std::is_same_v<F, MoneyCount>) {
    value = ReadMoneyCount(json, path);
  } else if constexpr (std::is_same_v<F, HitPoints>) {
    value = ReadHitPoints(json, path);
  } else if constexpr (std::is_enum_v<F>) {
    std::optional<std::string> name = ReadString(json, path);
    if (!name) return std::nullopt;
    value = EnumFromName<F>(*name);
    if (!value) {
      UnknownName(path, EnumNames<F>::type, *name, EnumNames<F>::names);
    }
  } else {
    static_assert(sizeof(F) == 0, "no way to read this type from content");
  }
  if constexpr (std::is_arithmetic_v<ValueOf<F>> || std::is_same_v<ValueOf<F>, glm::vec2> ||
                std::is_same_v<ValueOf<F>, glm::vec3> || std::is_same_v<ValueOf<F>, glm::vec4>) {
    if (value && limit && !WithinLimit(*value, *limit, json, path)) return std::nullopt;
  }
  return value;
}

}  // namespace game
