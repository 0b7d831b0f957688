#include "platform/files/json_text.h"

#include <spdlog/fmt/fmt.h>

#include <limits>

namespace rs::files {
namespace {

// The byte offset of the bracket that opens one level more than kMaxJsonDepth, if any. Brackets
// inside strings do not count; a text broken elsewhere is left to the parser to describe.
std::optional<size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view sourceName,
                                                std::string& error) {
  if (std::optional<size_t> at = TooDeepAt(text)) {
    error = fmt::format("{}: invalid JSON: arrays and objects nested deeper than {} levels (byte {})", sourceName,
                        kMaxJsonDepth, *at + 1);
    return std::nullopt;
  }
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
      error = fmt::format("{}: invalid JSON {} (byte {}): {}", sourceName, what.substr(at, colon - at), e.byte,
                          what.substr(colon + 2));
    }
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // Anything else the library refuses, e.g. a number too large for a double (1e400), which
    // it reports as out of range rather than as a parse error.
    std::string_view what = e.what();
    size_t detail = what.find("] ");
    error = fmt::format("{}: invalid JSON: {}", sourceName,
                        detail == std::string_view::npos ? what : what.substr(detail + 2));
    return std::nullopt;
  }
}

std::optional<int32_t> AsInt32(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  auto number = value.get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(number);
}

std::string ShortText(const nlohmann::ordered_json& value) {
  std::string text = value.dump();
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

}  // namespace rs::files
