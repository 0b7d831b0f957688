#pragma once
// The values a level's placement may give the template it places, read with the level file and
// applied through the templates' tuning tables.
#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tween/ease.h"

namespace game {

// The stage events a door can listen to.
enum class StageEventKind { OnStageActive, OnStartingMovementSequenceComplete, OnStageDisable };

struct StageEventRef {
  int stage = 0;  // index into LevelDescription::stages
  StageEventKind event = StageEventKind::OnStageActive;
};

// `value` as a To: a health read as a number is whole on an entity (rounded, not cut).
template <typename To, typename From>
To ConvertedTuning(const From& value) {
  if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
    return static_cast<To>(std::lround(value));
  else
    return static_cast<To>(value);
}

// The tuned values a placement sets, each by its row's key and as the row reads it; the template
// puts them over its own through its tuning table.
class PlacedTuning {
 public:
  // Every type a Placed row is read as (a row of another type does not build until it is here).
  using Value = std::variant<bool, int32_t, float, glm::vec3, rs::tween::Ease>;

  void Set(std::string_view key, Value value) {
    for (auto& [known, held] : _values) {
      if (known == key) {
        held = value;
        return;
      }
    }
    _values.emplace_back(std::string(key), value);
  }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The value under `key` as a T (numbers convert into one another), or nothing.
  template <typename T>
  std::optional<T> Get(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return std::visit(
        [](const auto& held) -> std::optional<T> {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, T>)
            return held;
          else if constexpr (std::is_arithmetic_v<Held> && std::is_arithmetic_v<T> && !std::is_same_v<Held, bool> &&
                             !std::is_same_v<T, bool>)
            return ConvertedTuning<T>(held);
          else
            return std::nullopt;
        },
        *value);
  }

 private:
  const Value* Find(std::string_view key) const {
    for (const auto& [known, held] : _values) {
      if (known == key) return &held;
    }
    return nullptr;
  }

  std::vector<std::pair<std::string, Value>> _values;
};

// Values a placement may set on its template; unset ones keep the template's. Which ones a
// template reads is listed in docs/content-format.md; the loader warns about others.
struct PlacementValues {
  PlacedTuning tuned;  // the rows of the template's tuning table that a placement may set
  // The placement's own, which no tuning holds: they name the level's points and stages.
  std::optional<glm::vec3> priorityMovementPoint;
  std::optional<StageEventRef> openOn;
  std::optional<StageEventRef> closeOn;
};

}  // namespace game
