/*
 * Holds the value model's out-of-line parts: a dictionary kept as a list of entries in insertion
 * order, factories for the kinds that carry a type name, and the names used in type checks and
 * messages. Lookups scan the list from the front, and Set keeps names unique.
 */
#include "platform/serialize/value.h"

#include <algorithm>

namespace rs::serial {

// An existing name gets its new value in place and keeps its position; only a new name goes to the
// end.
void Dictionary::Set(std::string name, Value value) {
  for (Entry& entry : _entries) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  _entries.emplace_back(std::move(name), std::move(value));
}

// The pointer leads into the entry list, so a later Set or Erase can invalidate it.
const Value* Dictionary::Find(std::string_view name) const {
  for (const Entry& entry : _entries)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

bool Dictionary::Erase(std::string_view name) {
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
  if (it == _entries.end()) return false;
  _entries.erase(it);
  return true;
}

// Order counts: the same entries inserted in another order compare unequal.
bool Dictionary::operator==(const Dictionary& other) const { return _entries == other._entries; }

// Two empty arrays with different element types are unequal.
bool ArrayValue::operator==(const ArrayValue& other) const {
  return elementType == other.elementType && items == other.items;
}

Value Value::Enum(std::string type, int32_t value) {
  return Value(Data(std::in_place_type<EnumValue>, EnumValue{std::move(type), value}));
}

// Items are stored as given, without comparing them to `elementType`; Reader::ReadArray does that
// before calling.
Value Value::Array(std::string elementType, std::vector<Value> items) {
  return Value(Data(std::in_place_type<ArrayValue>, ArrayValue{std::move(elementType), std::move(items)}));
}

Value Value::Record(std::string type, Dictionary fields) {
  return Value(Data(std::in_place_type<RecordValue>, RecordValue{std::move(type), std::move(fields)}));
}

// For enums and records the view points into this value, so it must not outlive it.
std::string_view Value::TypeName() const {
  switch (GetKind()) {
    case Kind::Int:
      return "int";
    case Kind::Float:
      return "float";
    case Kind::Bool:
      return "bool";
    case Kind::String:
      return "string";
    case Kind::Enum:
      return AsEnum()->type;
    case Kind::Array:
      return "array";
    case Kind::Record:
      return AsRecord()->type;
  }
  return {};
}

// Fuller than TypeName, for messages: an array of ints gives "array of int" here and "array"
// there.
std::string Value::Describe() const {
  switch (GetKind()) {
    case Kind::Enum:
      return "enum " + AsEnum()->type;
    case Kind::Array:
      return "array of " + AsArray()->elementType;
    case Kind::Record:
      return "record " + AsRecord()->type;
    default:
      return std::string(TypeName());
  }
}

}  // namespace rs::serial
