#pragma once
// BodyPiece: what a body collider is.
#include "game/content/reading/enum_names.h"

namespace game {

enum class BodyPiece : int32_t {
  NONE = 0,
  HEAD = 1,
};

template <>
struct EnumNames<BodyPiece> {
  static constexpr std::string_view type = "BodyPiece";
  static constexpr std::array<std::string_view, 2> names = {"NONE", "HEAD"};
};

}  // namespace game
