#pragma once
// RuntimeData: which fields of a saved data asset are saved, and how. C++ cannot mark a field,
// so each asset lists its saved fields in declaration order:
//
//   RuntimeData<AutoSaveDataAsset, &GameData::currency>("currency")
//
// The list drives both directions: saving writes every listed field under its name, loading
// finds the field by name and reads the value back only when it has the field's own type.
//
// A field type is savable when ToSaved / FromSaved overloads exist for it: int32_t, the shared
// enums and arrays of savable types here; records beside their own type (found by argument-
// dependent lookup).
#include "game/content/reading/enum_names.h"
#include "platform/serialize/get.h"
#include "platform/serialize/value.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Why a saved value does not fit its field: where inside the value ("[2].currentMoney", empty
// for the value itself) and what is wrong.
struct SavedValueError {
  std::string path;
  std::string message;
};

inline rs::serial::Value ToSaved(int32_t value) { return rs::serial::Value::Int(value); }
inline bool FromSaved(const rs::serial::Value& saved, int32_t& out, SavedValueError& error) {
  return rs::serial::Get(saved, out, &error.message);
}

template <typename E>
requires std::is_enum_v<E> rs::serial::Value ToSaved(E value) {
  return rs::serial::Value::Enum(std::string(EnumNames<E>::type), value);
}
// A number that names none of the enum's values does not fit.
template <typename E>
requires std::is_enum_v<E>
bool FromSaved(const rs::serial::Value& saved, E& out, SavedValueError& error) {
  int32_t raw = 0;
  if (!rs::serial::GetEnum(saved, EnumNames<E>::type, raw, &error.message)) return false;
  if (!IsEnumValue<E>(raw)) {
    error.message = std::to_string(raw) + " is not a " + std::string(EnumNames<E>::type);
    return false;
  }
  out = static_cast<E>(raw);
  return true;
}

// The array's element type is the saved type name of T ("int", "WeaponPartType", ...).
template <typename T>
rs::serial::Value ToSaved(const std::vector<T>& values) {
  std::vector<rs::serial::Value> items;
  items.reserve(values.size());
  for (const T& value : values) items.push_back(ToSaved(value));
  return rs::serial::Value::Array(std::string(ToSaved(T{}).TypeName()), std::move(items));
}
// All or nothing: one item that does not fit leaves `out` as it was.
template <typename T>
bool FromSaved(const rs::serial::Value& saved, std::vector<T>& out, SavedValueError& error) {
  const std::vector<rs::serial::Value>* items = rs::serial::GetArray(saved, ToSaved(T{}).TypeName(), &error.message);
  if (!items) return false;
  std::vector<T> values(items->size());
  for (size_t i = 0; i < items->size(); ++i) {
    if (!FromSaved((*items)[i], values[i], error)) {
      error.path = "[" + std::to_string(i) + "]" + error.path;
      return false;
    }
  }
  out = std::move(values);
  return true;
}

// One saved field of an asset whose base class is Owner.
template <typename Owner>
struct RuntimeDataField {
  std::string_view name;
  rs::serial::Value (*save)(const Owner& asset);
  // False with `error` set when the value does not fit; the field is left as it was.
  bool (*load)(Owner& asset, const rs::serial::Value& saved, SavedValueError& error);
};

namespace detail {
template <auto Member>
struct MemberOf;
template <typename C, typename T, T C::*Member>
struct MemberOf<Member> {
  using Class = C;
};
}  // namespace detail

template <typename Owner, auto Member>
RuntimeDataField<Owner> RuntimeData(std::string_view name) {
  using Asset = typename detail::MemberOf<Member>::Class;
  static_assert(std::is_base_of_v<Owner, Asset>);
  return {name, [](const Owner& asset) { return ToSaved(static_cast<const Asset&>(asset).*Member); },
          [](Owner& asset, const rs::serial::Value& saved, SavedValueError& error) {
            return FromSaved(saved, static_cast<Asset&>(asset).*Member, error);
          }};
}

}  // namespace game
