#pragma once
// Reading hand-authored JSON content (data assets) into C++ values. Every fault is logged as
// "<file>: <json path>: <what is wrong>", e.g.
//   ".../weapon_config.json: weaponSts[1].weaponPartConfigs[0].partType: unknown WeaponPartType "BARREL"",
// and the reader remembers that something was wrong, so the caller can fall back on safe values.
// Enums are written by name ("MUZZLE"); vectors as [x, y] or [x, y, z] (colours [r, g, b]).
#include "game/shared/enum_names.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class ContentReader {
 public:
  using Json = nlohmann::ordered_json;

  explicit ContentReader(std::filesystem::path file) : _file(std::move(file)) {}

  // The file's JSON when it is a JSON object; a missing, unreadable or broken file is logged.
  std::optional<Json> ReadObjectFile();

  // Paths: "" is the document itself; Member("a", "b") is "a.b", Item("a", 2) is "a[2]".
  static std::string Member(std::string_view path, std::string_view name);
  static std::string Item(std::string_view path, size_t index);

  void Error(std::string_view path, std::string_view message);
  bool HadErrors() const { return _errors > 0; }
  const std::filesystem::path& File() const { return _file; }

  // Keys of an object that are not among `known` are reported (a typo would otherwise go
  // unnoticed) as warnings; they do not count as errors.
  void WarnUnknownKeys(const Json& object, std::string_view path, std::initializer_list<std::string_view> known);

  // Reads `object[name]` (which must be there) into `out`. False, with `out` untouched and the
  // fault logged, when it is missing or does not fit.
  template <typename T>
  bool Field(const Json& object, std::string_view path, std::string_view name, T& out) {
    auto it = object.find(name);
    if (it == object.end()) {
      Error(Member(path, name), "missing");
      return false;
    }
    return Read(*it, Member(path, name), out);
  }
  // The same, but a missing entry is fine and leaves `out` as it is.
  template <typename T>
  bool OptionalField(const Json& object, std::string_view path, std::string_view name, T& out) {
    auto it = object.find(name);
    return it == object.end() || Read(*it, Member(path, name), out);
  }

  // Calls each(item, itemPath) for every item of the array `object[name]`; false (logged) when
  // there is no such array.
  template <typename Each>
  bool ForEachItem(const Json& object, std::string_view path, std::string_view name, std::string_view itemsAre,
                   Each&& each) {
    const std::string arrayPath = Member(path, name);
    auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
      Error(arrayPath, "expected an array of " + std::string(itemsAre) +
                           (it == object.end() ? ", found nothing" : ", found " + Describe(*it)));
      return false;
    }
    for (size_t i = 0; i < it->size(); ++i) each((*it)[i], Item(arrayPath, i));
    return true;
  }

  bool Read(const Json& json, std::string_view path, int32_t& out);
  bool Read(const Json& json, std::string_view path, float& out);
  bool Read(const Json& json, std::string_view path, std::string& out);
  bool Read(const Json& json, std::string_view path, glm::vec2& out);
  bool Read(const Json& json, std::string_view path, glm::vec3& out);
  bool IsObject(const Json& json, std::string_view path);

  template <typename E>
    requires std::is_enum_v<E>
  bool Read(const Json& json, std::string_view path, E& out) {
    std::string name;
    if (!Read(json, path, name)) return false;
    std::optional<E> value = EnumFromName<E>(name);
    if (!value) {
      Error(path, "unknown " + std::string(EnumNames<E>::type) + " \"" + name + "\"");
      return false;
    }
    out = *value;
    return true;
  }

  // All items or nothing.
  template <typename T>
  bool Read(const Json& json, std::string_view path, std::vector<T>& out) {
    if (!json.is_array()) {
      Error(path, "expected an array, found " + Describe(json));
      return false;
    }
    std::vector<T> items(json.size());
    for (size_t i = 0; i < json.size(); ++i)
      if (!Read(json[i], Item(path, i), items[i])) return false;
    out = std::move(items);
    return true;
  }

 private:
  static std::string Describe(const Json& json);

  std::filesystem::path _file;
  int _errors = 0;
};

}  // namespace game
