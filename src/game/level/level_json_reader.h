#pragma once
// Reading one level file's JSON with errors that name the file, the JSON path and what is
// wrong ("levels/Level_03.json: stages[1].moves[0].points: needs at least 2 points"). Every
// problem is logged as it is found; reading goes on so one pass reports them all.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::level_json {

using Json = nlohmann::ordered_json;

class LevelIssues {
 public:
  explicit LevelIssues(std::string source) : _source(std::move(source)) {}

  void Error(std::string_view path, std::string_view what);
  void Warning(std::string_view path, std::string_view what);
  bool HasErrors() const { return !_errors.empty(); }
  const std::vector<std::string>& Errors() const { return _errors; }
  const std::string& Source() const { return _source; }

 private:
  std::string Line(std::string_view path, std::string_view what) const;

  std::string _source;
  std::vector<std::string> _errors;
};

std::string ChildPath(std::string_view path, std::string_view key);
std::string IndexPath(std::string_view path, size_t index);

// Single values. Each returns nullopt after reporting an error when `value` does not fit.
std::optional<float> ReadFloat(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<int> ReadInt(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<bool> ReadBool(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<std::string> ReadString(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<glm::vec2> ReadVec2(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<glm::vec3> ReadVec3(LevelIssues& issues, const Json& value, std::string_view path);
std::optional<glm::vec3> ReadColor(LevelIssues& issues, const Json& value, std::string_view path);  // "#rrggbb"

enum class Need { Optional, Required };

// One JSON object being read. Keys that are asked for count as known; when the reader goes
// away it warns about every other key, so a misspelt key never passes silently.
class ObjectReader {
 public:
  ObjectReader(LevelIssues& issues, const Json& value, std::string path);
  ~ObjectReader();
  ObjectReader(const ObjectReader&) = delete;
  ObjectReader& operator=(const ObjectReader&) = delete;

  bool IsObject() const { return _object != nullptr; }
  bool Has(std::string_view key) const;
  // The value under `key`, marked as known; null when absent (an error when required).
  const Json* Find(std::string_view key, Need need = Need::Optional);
  // Marks a key as known without reading it (it has been reported some other way).
  void Skip(std::string_view key);
  std::string PathOf(std::string_view key) const { return ChildPath(_path, key); }
  const std::string& Path() const { return _path; }
  LevelIssues& Issues() { return _issues; }

  std::optional<float> Float(std::string_view key, Need need = Need::Optional);
  std::optional<float> PositiveFloat(std::string_view key, Need need = Need::Optional);
  std::optional<float> NonNegativeFloat(std::string_view key, Need need = Need::Optional);
  std::optional<int> Int(std::string_view key, Need need = Need::Optional);
  std::optional<int> NonNegativeInt(std::string_view key, Need need = Need::Optional);
  std::optional<bool> Bool(std::string_view key, Need need = Need::Optional);
  std::optional<std::string> String(std::string_view key, Need need = Need::Optional);
  std::optional<glm::vec2> Vec2(std::string_view key, Need need = Need::Optional);
  std::optional<glm::vec3> Vec3(std::string_view key, Need need = Need::Optional);
  std::optional<glm::vec3> Color(std::string_view key, Need need = Need::Optional);
  // The items of an array (an error when it is something else); empty when absent.
  const Json::array_t* Array(std::string_view key, Need need = Need::Optional);

 private:
  std::optional<float> FloatAbove(std::string_view key, Need need, float minimum, bool inclusive);

  LevelIssues& _issues;
  const Json* _object = nullptr;
  std::string _path;
  std::vector<std::string> _known;
};

}  // namespace game::level_json
