#pragma once
// A tuning record described once, as a table of rows: for each value, the key the content
// files use, how it is written and the range it must lie in, where it lives on the template's
// tuning record, on the component the template builds (when it lives there) and on a level
// placement's overrides (when a level may set it per placement). The tuning readers, the
// level's placement reader and the templates all go through the tables, so a new value is its
// members, one row, the JSON and the docs.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/content/reading/content_reader.h"
#include "game/content/tables/placement_values.h"

namespace game {

// Placement and Component are member pointers, or std::nullptr_t: both for a value of the
// tuning record only (a look, a size the template builds from), Component for a placed value
// the template puts somewhere of its own (a collider's size).
template <typename Written, typename Tuning, typename T, typename Placement, typename Component>
struct TuningRow {
  using Format = Written;
  static constexpr bool kPlaced = !std::is_null_pointer_v<Placement>;
  static constexpr bool kOnComponent = !std::is_null_pointer_v<Component>;

  std::string_view key;
  T Tuning::*tuning;
  Placement placement;
  Component component;
  Limit limit;
};

namespace tuning_table {
template <typename Format, typename T>
using FormatOr = std::conditional_t<std::is_void_v<Format>, T, Format>;

// A row written as a number or a vector of numbers must declare its range; the other formats
// bound their values themselves (a flag, a name, a colour, a money count, hit points, a
// coordinate within the world) and take none.
template <typename Written>
constexpr bool kNeedsRange =
    std::is_same_v<Written, float> || std::is_same_v<Written, int32_t> || std::is_same_v<Written, glm::vec2> ||
    std::is_same_v<Written, glm::vec3> || std::is_same_v<Written, glm::vec4>;

// A placement keeps a target's health as a number for every kind; an entity's is whole.
template <typename To, typename From>
To Converted(const From& value) {
  if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
    return static_cast<To>(std::lround(value));
  else
    return static_cast<To>(value);
}
}  // namespace tuning_table

// A value of the tuning record only, written as Format (by default as its own type).
template <typename Format = void, typename Tuning, typename T>
requires tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>
constexpr auto TuningValue(std::string_view key, T Tuning::*tuning, Range range) {
  using Written = tuning_table::FormatOr<Format, T>;
  return TuningRow<Written, Tuning, T, std::nullptr_t, std::nullptr_t>{key, tuning, nullptr, nullptr, range};
}
template <typename Format = void, typename Tuning, typename T>
requires(!tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>) constexpr auto TuningValue(std::string_view key,
                                                                                                   T Tuning::*tuning) {
  using Written = tuning_table::FormatOr<Format, T>;
  return TuningRow<Written, Tuning, T, std::nullptr_t, std::nullptr_t>{key, tuning, nullptr, nullptr, std::nullopt};
}

// A value the template puts on its component (`component`, a member of it or of a base).
template <typename Format = void, typename Tuning, typename T, typename Component>
requires tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>
constexpr auto ComponentValue(std::string_view key, T Tuning::*tuning, Component component, Range range) {
  using Written = tuning_table::FormatOr<Format, T>;
  return TuningRow<Written, Tuning, T, std::nullptr_t, Component>{key, tuning, nullptr, component, range};
}
template <typename Format = void, typename Tuning, typename T, typename Component>
requires(!tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>) constexpr auto ComponentValue(
    std::string_view key, T Tuning::*tuning, Component component) {
  using Written = tuning_table::FormatOr<Format, T>;
  return TuningRow<Written, Tuning, T, std::nullptr_t, Component>{key, tuning, nullptr, component, std::nullopt};
}

// A value the template puts on its component (`component`, a member of it or of a base, or
// nullptr), which a level placement may set for its instance.
template <typename Format = void, typename Tuning, typename T, typename Placed, typename Component>
requires tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>
constexpr auto PlacedValue(std::string_view key, T Tuning::*tuning, std::optional<Placed> PlacementValues::*placement,
                           Component component, Range range) {
  using Written = tuning_table::FormatOr<Format, T>;
  using Placement = std::optional<Placed> PlacementValues::*;
  return TuningRow<Written, Tuning, T, Placement, Component>{key, tuning, placement, component, range};
}
template <typename Format = void, typename Tuning, typename T, typename Placed, typename Component>
requires(!tuning_table::kNeedsRange<tuning_table::FormatOr<Format, T>>) constexpr auto PlacedValue(
    std::string_view key, T Tuning::*tuning, std::optional<Placed> PlacementValues::*placement, Component component) {
  using Written = tuning_table::FormatOr<Format, T>;
  using Placement = std::optional<Placed> PlacementValues::*;
  return TuningRow<Written, Tuning, T, Placement, Component>{key, tuning, placement, component, std::nullopt};
}

// Calls visit(row) for every row of `table` (a std::tuple of TuningRows), in order.
template <typename Table, typename Visit>
void ForEachRow(const Table& table, Visit&& visit) {
  std::apply([&](const auto&... rows) { (visit(rows), ...); }, table);
}

// Reads every row's key of `object` over `tuning`: an absent value keeps what `tuning` holds, a
// faulty one too (reported with its path).
template <typename Table, typename Tuning>
void ReadTuning(ContentObject& object, const Table& table, Tuning& tuning) {
  ForEachRow(table, [&](const auto& row) {
    using Format = typename std::decay_t<decltype(row)>::Format;
    object.Read<Format>(row.key, tuning.*row.tuning, Need::Optional, row.limit);
  });
}
template <typename Table, typename Tuning>
void ReadTuning(ContentObject&& object, const Table& table, Tuning& tuning) {
  ReadTuning(object, table, tuning);
}

// Puts the tuning's values that live on the component onto the one the template builds.
template <typename Table, typename Tuning, typename Component>
void ApplyTuning(const Table& table, const Tuning& tuning, Component& component) {
  ForEachRow(table, [&](const auto& row) {
    if constexpr (std::decay_t<decltype(row)>::kOnComponent) component.*row.component = tuning.*row.tuning;
  });
}

// Puts the values a placement sets on the spawned component, over the template's.
template <typename Table, typename Component>
void ApplyPlacement(const Table& table, const PlacementValues& values, Component& component) {
  ForEachRow(table, [&](const auto& row) {
    if constexpr (std::decay_t<decltype(row)>::kOnComponent) {
      using T = std::remove_reference_t<decltype(component.*row.component)>;
      if (const auto& value = values.*row.placement) component.*row.component = tuning_table::Converted<T>(*value);
    }
  });
}

// Reads the placement value `key` of `reader` through its row of `table` (a table names each
// key once).
template <typename Table>
void ReadPlacementValue(ContentObject& reader, const Table& table, std::string_view key, PlacementValues& values) {
  ForEachRow(table, [&](const auto& row) {
    using Row = std::decay_t<decltype(row)>;
    if constexpr (Row::kPlaced) {
      if (row.key != key) return;
      using Placed = typename std::remove_reference_t<decltype(values.*row.placement)>::value_type;
      std::optional<ValueOf<typename Row::Format>> value =
          reader.Get<typename Row::Format>(key, Need::Optional, row.limit);
      values.*row.placement = value ? std::optional<Placed>(tuning_table::Converted<Placed>(*value)) : std::nullopt;
    }
  });
}

// The keys of the values a placement may set, in the table's order.
template <typename Table>
std::vector<std::string_view> PlacedKeys(const Table& table) {
  std::vector<std::string_view> keys;
  ForEachRow(table, [&](const auto& row) {
    if constexpr (std::decay_t<decltype(row)>::kPlaced) keys.push_back(row.key);
  });
  return keys;
}

}  // namespace game
