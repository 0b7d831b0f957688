/*
 * Formats into a stack buffer of 16 characters, enough for the longest value, -2147483648, which
 * takes 11.
 */
#include "game/widgets/number_label.h"

#include <charconv>

namespace game::hud {

void SetNumberText(rs::ui::Text& text, int32_t value) {
  char digits[16];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  text.text.assign(digits, end.ptr);
}

}  // namespace game::hud
