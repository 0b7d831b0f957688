#pragma once
// Floating-point numbers to and from text, the same on every standard library: the browser
// build's (libc++ 13) has no floating-point std::from_chars or std::to_chars.
#include <string>
#include <string_view>

namespace rs {

// The whole text as a decimal number ("12", "-0.5", "1e3", "inf"); false for anything else,
// including spaces, a leading '+', hexadecimal and numbers out of a double's range, as
// std::from_chars would.
bool ParseDouble(std::string_view text, double& out);

// The shortest decimal text that reads back as exactly `value` ("0.1" for 0.1f).
std::string ShortestText(float value);

}  // namespace rs
