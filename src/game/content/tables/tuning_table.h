#pragma once
// A tuning record described once, as a list of rows, one a value: its member's type, its name
// (which is also the key the content files use), its default, and Tuned() or Placed() (a level
// placement may also set it per instance) with its format or the range it must lie in, plus
// .On(&Component::member) where it also goes onto a member of the component. From the list come
// both the record's members and its table:
//
//   #define GAME_DOOR_TUNING(ROW) ROW(float, animDuration, 0.0f, Placed(Above(0).AtMost(60))) ...
//   struct DoorTuning { GAME_DOOR_TUNING(GAME_TUNING_MEMBER) };
//   inline constexpr auto kDoorTuningTable = GAME_TUNING_TABLE(DoorTuning, GAME_DOOR_TUNING);
//
// The tuning readers, the level's placement reader and the templates all go through the table,
// and the component a template builds keeps a copy of the record and reads its values there, so
// a new tuned value is its row and its JSON key (docs/architecture.md).
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/content/reading/content_reader.h"
#include "game/content/tables/placement_values.h"

namespace game {

// Component is a member pointer of the component (or of a base) the template also puts the
// value on, for one the component's own generic code reads there (a target's maxHealth), or
// std::nullptr_t.
template <typename Written, typename Tuning, typename T, bool Placed, typename Component>
struct TuningRow {
  using Format = Written;
  using Value = T;
  static constexpr bool kPlaced = Placed;
  static constexpr bool kOnComponent = !std::is_null_pointer_v<Component>;

  std::string_view key;
  T Tuning::*tuning;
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

// How a row is written and where it may be set: made by Tuned() or Placed(), made a row of a
// record's member by Of().
template <typename Format, bool Placed, bool Ranged, typename Component = std::nullptr_t>
struct Spec {
  Limit limit;
  Component component{};

  // The value also goes onto `member` of the component the template builds.
  template <typename Member>
  constexpr Spec<Format, Placed, Ranged, Member> On(Member member) const {
    return {limit, member};
  }
  template <typename Tuning, typename T>
  constexpr auto Of(std::string_view key, T Tuning::*member) const {
    using Written = FormatOr<Format, T>;
    static_assert(kNeedsRange<Written> == Ranged,
                  "a number or a vector of numbers declares its range; the other formats take none");
    return TuningRow<Written, Tuning, T, Placed, Component>{key, member, component, limit};
  }
};
}  // namespace tuning_table

// A value of the tuning record: written as its own type (a number with its range), or as Format.
constexpr tuning_table::Spec<void, false, false> Tuned() { return {}; }
constexpr tuning_table::Spec<void, false, true> Tuned(Range range) { return {range}; }
template <typename Format>
constexpr tuning_table::Spec<Format, false, false> Tuned(Format) {
  return {};
}
// A value of the tuning record that a level placement may also set for its instance.
constexpr tuning_table::Spec<void, true, false> Placed() { return {}; }
constexpr tuning_table::Spec<void, true, true> Placed(Range range) { return {range}; }
template <typename Format>
constexpr tuning_table::Spec<Format, true, false> Placed(Format) {
  return {};
}

// A record's members and its table, from its list macro (see the top of this file).
#define GAME_TUNING_MEMBER(Type, name, init, spec) Type name = init;
#define GAME_TUNING_ROW(Type, name, init, spec) (spec).Of(#name, &Record::name),
#define GAME_TUNING_TABLE(RecordType, LIST)   \
  [] {                                        \
    using Record = RecordType;                \
    return std::tuple{LIST(GAME_TUNING_ROW)}; \
  }()

// Calls visit(row) for every row of `table` (a std::tuple of TuningRows), in order.
template <typename Table, typename Visit>
void ForEachRow(const Table& table, Visit&& visit) {
  std::apply([&](const auto&... rows) { (visit(rows), ...); }, table);
}

// Reads every row's key of `object` over `tuning`: an absent value keeps what `tuning` holds
// (an error as well when every key is `need`ed), a faulty one too (reported with its path).
template <typename Table, typename Tuning>
void ReadTuning(ContentObject& object, const Table& table, Tuning& tuning, Need need = Need::Optional) {
  ForEachRow(table, [&](const auto& row) {
    using Format = typename std::decay_t<decltype(row)>::Format;
    object.Read<Format>(row.key, tuning.*row.tuning, need, row.limit);
  });
}
template <typename Table, typename Tuning>
void ReadTuning(ContentObject&& object, const Table& table, Tuning& tuning) {
  ReadTuning(object, table, tuning);
}

// Puts the tuning's values that also live on a member of the component onto the one the
// template builds.
template <typename Table, typename Tuning, typename Component>
void ApplyTuning(const Table& table, const Tuning& tuning, Component& component) {
  ForEachRow(table, [&](const auto& row) {
    if constexpr (std::decay_t<decltype(row)>::kOnComponent) component.*row.component = tuning.*row.tuning;
  });
}

// Puts the values a placement sets over the template's in `record`.
template <typename Table, typename Tuning>
void ApplyPlacement(const Table& table, const PlacedTuning& placed, Tuning& record) {
  ForEachRow(table, [&](const auto& row) {
    using Row = std::decay_t<decltype(row)>;
    if constexpr (Row::kPlaced) {
      if (auto value = placed.Get<typename Row::Value>(row.key)) record.*row.tuning = *value;
    }
  });
}

// The same into the spawned component's copy of the record, `record`, and onto the component's
// member where a row names one.
template <typename Table, typename Tuning, typename Component>
void ApplyPlacement(const Table& table, const PlacedTuning& placed, Tuning& record, Component& component) {
  ApplyPlacement(table, placed, record);
  ForEachRow(table, [&](const auto& row) {
    using Row = std::decay_t<decltype(row)>;
    if constexpr (Row::kPlaced && Row::kOnComponent) {
      if (placed.Has(row.key)) component.*row.component = record.*row.tuning;
    }
  });
}

// Reads the placement value `key` of `reader` through its row of `table` (a table names each
// key once), as the row writes it.
template <typename Table>
void ReadPlacementValue(ContentObject& reader, const Table& table, std::string_view key, PlacedTuning& placed) {
  ForEachRow(table, [&](const auto& row) {
    using Row = std::decay_t<decltype(row)>;
    if constexpr (Row::kPlaced) {
      if (row.key != key) return;
      if (auto value = reader.Get<typename Row::Format>(key, Need::Optional, row.limit)) placed.Set(key, *value);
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
