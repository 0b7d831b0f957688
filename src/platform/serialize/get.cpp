/*
 * Turns a Value into plain C++ data by strict kind checks. Each reader asks the Value for a
 * pointer to the kind it wants; null, or a differing type name, goes through Mismatch, which words
 * the error in one place. Scalars are copied out, while records and arrays are lent as pointers
 * into the Value.
 */
#include "platform/serialize/get.h"

namespace rs::serial {
namespace {

// Returns false in every case so that callers can return its result directly.
bool Mismatch(const Value& value, std::string_view expected, std::string* error) {
  if (error) *error = "expected " + std::string(expected) + ", found " + value.Describe();
  return false;
}

// `out` is assigned only after the null check, which keeps the caller's default intact on failure.
template <typename T>
bool GetAs(const Value& value, const T* held, std::string_view expected, T& out, std::string* error) {
  if (!held) return Mismatch(value, expected, error);
  out = *held;
  return true;
}

}  // namespace

bool Get(const Value& value, int32_t& out, std::string* error) {
  return GetAs(value, value.AsInt(), "int", out, error);
}
bool Get(const Value& value, float& out, std::string* error) {
  return GetAs(value, value.AsFloat(), "float", out, error);
}
bool Get(const Value& value, bool& out, std::string* error) { return GetAs(value, value.AsBool(), "bool", out, error); }
bool Get(const Value& value, std::string& out, std::string* error) {
  return GetAs(value, value.AsString(), "string", out, error);
}

bool GetEnum(const Value& value, std::string_view enumType, int32_t& out, std::string* error) {
  const EnumValue* held = value.AsEnum();
  // The kind is tested before the name, since `held` is null for other kinds.
  if (!held || held->type != enumType) return Mismatch(value, "enum " + std::string(enumType), error);
  out = held->value;
  return true;
}

const Dictionary* GetRecord(const Value& value, std::string_view recordType, std::string* error) {
  const RecordValue* held = value.AsRecord();
  if (!held || held->type != recordType) {
    Mismatch(value, "record " + std::string(recordType), error);
    return nullptr;
  }
  return &held->fields;
}

// The declared element type must match even when the array is empty.
const std::vector<Value>* GetArray(const Value& value, std::string_view elementType, std::string* error) {
  const ArrayValue* held = value.AsArray();
  if (!held || held->elementType != elementType) {
    Mismatch(value, "array of " + std::string(elementType), error);
    return nullptr;
  }
  return &held->items;
}

}  // namespace rs::serial
