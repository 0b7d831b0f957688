#include "platform/files/json_text.h"

#include <spdlog/fmt/fmt.h>

namespace rs::files {

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view sourceName,
                                                std::string& error) {
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 2, column 8:
    // syntax error ..."; keep its position and detail, drop its prefix.
    std::string_view what = e.what();
    size_t at = what.find("at line ");
    size_t colon = at == std::string_view::npos ? at : what.find(": ", at);
    if (colon == std::string_view::npos) {
      error = fmt::format("{}: invalid JSON (byte {}): {}", sourceName, e.byte, what);
    } else {
      error = fmt::format("{}: invalid JSON {} (byte {}): {}", sourceName, what.substr(at, colon - at),
                          e.byte, what.substr(colon + 2));
    }
    return std::nullopt;
  }
}

}  // namespace rs::files
