/*
 * Gives EnumNames its table for the easing curves, which lets EnumFromName turn an authored name
 * into a curve and EnumName turn a curve back into its name.
 */
#pragma once
// The easing curves by name, for authored content ("OutBounce", not 29).
#include "game/content/reading/enum_names.h"
#include "platform/tween/ease.h"

namespace game {

template <>
struct EnumNames<rs::tween::Ease> {
  static constexpr std::string_view type = "Ease";
  // The position is the value: "Linear" is 0, "OutBounce" 29.
  static constexpr std::array<std::string_view, 31> names = {
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
  };
};

// Compares the count alone (31 == 30 + 1), so two swapped names would still compile.
static_assert(EnumNames<rs::tween::Ease>::names.size() == static_cast<size_t>(rs::tween::Ease::InOutBounce) + 1,
              "every easing curve has a name");

}  // namespace game
