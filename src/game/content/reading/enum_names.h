#pragma once
// Names of the shared enumerations, for authored content (which writes "MUZZLE", not 1) and for
// log lines. Each enum gives its names in value order through EnumNames<E>.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace game {

template <typename E>
struct EnumNames;  // static constexpr std::string_view type; static constexpr std::array names;

// The name of a value, or "" for a number that names no value.
template <typename E>
constexpr std::string_view EnumName(E value) {
  const auto& names = EnumNames<E>::names;
  const auto index = static_cast<int64_t>(value);
  return index >= 0 && index < static_cast<int64_t>(names.size()) ? names[static_cast<size_t>(index)]
                                                                  : std::string_view();
}

template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// True when the raw number is one of the enum's values (saved files carry raw numbers).
template <typename E>
constexpr bool IsEnumValue(int32_t raw) {
  return raw >= 0 && static_cast<size_t>(raw) < EnumNames<E>::names.size();
}

}  // namespace game
