#pragma once
// Reading saved values back as C++ types. Types are strict (an int is not a float). Each call
// returns false when the value does not fit, leaves `out` as it was and, when `error` is given,
// says what was expected and what was found, e.g. "expected int, found string". The caller adds
// the file and key it was reading and logs it.
#include "platform/serialize/value.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rs::serial {

bool Get(const Value& value, int32_t& out, std::string* error = nullptr);
bool Get(const Value& value, float& out, std::string* error = nullptr);
bool Get(const Value& value, bool& out, std::string* error = nullptr);
bool Get(const Value& value, std::string& out, std::string* error = nullptr);

// The raw number of an enum value of the named type. Whether the number names one of the C++
// enum's values is for the caller to check.
bool GetEnum(const Value& value, std::string_view enumType, int32_t& out, std::string* error = nullptr);
template <typename E>
requires std::is_enum_v<E>
bool GetEnum(const Value& value, std::string_view enumType, E& out, std::string* error = nullptr) {
  int32_t raw = 0;
  if (!GetEnum(value, enumType, raw, error)) return false;
  out = static_cast<E>(raw);
  return true;
}

// The fields of a record of the named type, or null; valid while `value` lives.
const Dictionary* GetRecord(const Value& value, std::string_view recordType, std::string* error = nullptr);
// The items of an array whose items are of the named type, or null.
const std::vector<Value>* GetArray(const Value& value, std::string_view elementType, std::string* error = nullptr);

// The same for a named entry of a document or record: "missing 'name'" when it is not there,
// "'name': expected int, found string" when it does not fit.
template <typename T>
bool Get(const Dictionary& dictionary, std::string_view name, T& out, std::string* error = nullptr) {
  const Value* value = dictionary.Find(name);
  if (!value) {
    if (error) *error = "missing '" + std::string(name) + "'";
    return false;
  }
  if (Get(*value, out, error)) return true;
  if (error) *error = "'" + std::string(name) + "': " + *error;
  return false;
}

}  // namespace rs::serial
