#pragma once
// Parsing JSON text without exceptions, with an error that says where the text is broken.
// Shared by everything that reads the game's JSON files.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rs::files {

// The deepest nesting of arrays and objects a JSON text may have. No file of the game comes near
// it; a deeper text is refused before anything recursive (the library's dump, the readers) runs.
inline constexpr int kMaxJsonDepth = 64;

// The parsed value (keys keep their order), or nullopt with `error` set to
// "<sourceName>: invalid JSON at line L, column C (byte B): <what is wrong>", or
// "<sourceName>: invalid JSON: <what is wrong>" for what the library refuses after parsing
// (a number too large for a double) or nests arrays and objects deeper than kMaxJsonDepth. Never
// throws.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view sourceName, std::string& error);

// The number when it is a whole number in the int32 range (3.0 and 3e9 are not).
std::optional<int32_t> AsInt32(const nlohmann::ordered_json& value);

// The value as compact JSON for an error message, cut to about 40 characters.
std::string ShortText(const nlohmann::ordered_json& value);

}  // namespace rs::files
