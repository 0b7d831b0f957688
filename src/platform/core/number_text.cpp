#include "platform/core/number_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace rs {

// Leaves `out` untouched on failure.
bool ParseDouble(std::string_view text, double& out) {
  if (text.empty() || text.size() > 64) return false;
  const char first = text.front();
  // strtod itself would skip leading spaces and accept a '+'.
  if (!(first == '-' || first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'n')) return false;
  if (text.find_first_of("xX") != std::string_view::npos) return false;
  // A string_view need not end in a null, which strtod needs.
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = value;
  return true;
}

std::string ShortestText(float value) {
  char text[32];
  // Nine significant digits identify any finite float; 0.1f stops at one, while NaN never compares
  // equal and runs through all nine.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace rs
