#pragma once
// Parsing JSON text without exceptions, with an error that says where the text is broken.
// Shared by everything that reads the game's JSON files.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rs::files {

// The parsed value (keys keep their order), or nullopt with `error` set to
// "<sourceName>: invalid JSON at line L, column C (byte B): <what is wrong>", or
// "<sourceName>: invalid JSON: <what is wrong>" for what the library refuses after parsing
// (a number too large for a double). Never throws.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view sourceName,
                                                std::string& error);

// The number when it is a whole number in the int32 range (3.0 and 3e9 are not).
std::optional<int32_t> AsInt32(const nlohmann::ordered_json& value);

// The value as compact JSON for an error message, cut to about 40 characters.
std::string ShortText(const nlohmann::ordered_json& value);

}  // namespace rs::files
