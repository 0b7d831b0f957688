#pragma once
// Readable C++ type names for error messages ("game::GameSignals", not a mangled symbol).
#include <string_view>

namespace rs {

template <typename T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  const size_t start = name.find(marker) + marker.size();
  const size_t end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

}  // namespace rs
