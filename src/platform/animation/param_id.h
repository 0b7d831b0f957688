#pragma once
// A parameter's name turned into a number once (FNV-1a), so per-frame calls compare integers.
#include <cstdint>
#include <string_view>

namespace rs::anim {

struct ParamId {
  uint32_t value = 0;

  static constexpr ParamId Of(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return {hash};
  }
  constexpr bool operator==(const ParamId&) const = default;
};

}  // namespace rs::anim
