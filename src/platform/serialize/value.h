#pragma once
// Saved-data values that know their own type, and the ordered dictionaries that hold them (a
// document, a record's fields). serialize.h writes and reads them as JSON; get.h reads them back
// as C++ types.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rs::serial {

class Value;

// Names to values in the order they were added; names are unique. Setting an existing name
// replaces its value in place. Value is still incomplete here, so nothing in this class may
// touch the entries before Value is defined: the inline members come after it.
class Dictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  void Set(std::string name, Value value);
  const Value* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool Erase(std::string_view name);  // false when the name was not there

  size_t Size() const;
  bool Empty() const;
  const Entry* begin() const;
  const Entry* end() const;

  bool operator==(const Dictionary& other) const;

 private:
  std::vector<Entry> _entries;
};

// A whole saved file: the names at its top level.
using Document = Dictionary;

enum class Kind { Int, Float, Bool, String, Enum, Array, Record };

struct EnumValue {
  std::string type;  // the C++ enum's name, e.g. "WeaponKind"
  int32_t value = 0;
  bool operator==(const EnumValue&) const = default;
};

struct ArrayValue {
  std::string elementType;  // every item's TypeName()
  std::vector<Value> items;
  bool operator==(const ArrayValue& other) const;
};

struct RecordValue {
  std::string type;  // the record's name, e.g. "LevelProgress"
  Dictionary fields;
  bool operator==(const RecordValue& other) const { return type == other.type && fields == other.fields; }
};

class Value {
 public:
  Value() = default;  // int 0
  static Value Int(int32_t value) { return Value(Data(std::in_place_type<int32_t>, value)); }
  static Value Float(float value) { return Value(Data(std::in_place_type<float>, value)); }
  static Value Bool(bool value) { return Value(Data(std::in_place_type<bool>, value)); }
  static Value String(std::string value) { return Value(Data(std::in_place_type<std::string>, std::move(value))); }
  static Value Enum(std::string type, int32_t value);
  template <typename E>
  requires std::is_enum_v<E>
  static Value Enum(std::string type, E value) { return Enum(std::move(type), static_cast<int32_t>(value)); }
  static Value Array(std::string elementType, std::vector<Value> items);
  static Value Record(std::string type, Dictionary fields);

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  // "int", "float", "bool", "string", "array", or the enum's or record's own type name.
  std::string_view TypeName() const;
  // For messages: "int", "enum WeaponKind", "array of int", "record LevelProgress"...
  std::string Describe() const;

  // The held value when it is of that kind, else null.
  const int32_t* AsInt() const { return std::get_if<int32_t>(&_data); }
  const float* AsFloat() const { return std::get_if<float>(&_data); }
  const bool* AsBool() const { return std::get_if<bool>(&_data); }
  const std::string* AsString() const { return std::get_if<std::string>(&_data); }
  const EnumValue* AsEnum() const { return std::get_if<EnumValue>(&_data); }
  const ArrayValue* AsArray() const { return std::get_if<ArrayValue>(&_data); }
  const RecordValue* AsRecord() const { return std::get_if<RecordValue>(&_data); }

  bool operator==(const Value& other) const { return _data == other._data; }

 private:
  // Alternatives in the order of Kind.
  using Data = std::variant<int32_t, float, bool, std::string, EnumValue, ArrayValue, RecordValue>;
  explicit Value(Data data) : _data(std::move(data)) {}
  Data _data;
};

inline size_t Dictionary::Size() const { return _entries.size(); }
inline bool Dictionary::Empty() const { return _entries.empty(); }
inline const Dictionary::Entry* Dictionary::begin() const { return _entries.data(); }
inline const Dictionary::Entry* Dictionary::end() const { return _entries.data() + _entries.size(); }

}  // namespace rs::serial
