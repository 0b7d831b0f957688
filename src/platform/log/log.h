#pragma once
// The game's one logger. Texts are passed through exactly as written; tests read them back
// through a LogCapture.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>
#include <vector>

namespace rs::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

struct Line {
  Level level;
  std::string text;
};

// Silences the console (tests, quiet headless runs); captures still receive every line.
void SetConsoleEnabled(bool enabled);

// Records every line at or above `minimum` written while it lives. Captures nest; each sees
// every line. A long run keeps only its errors with Capture(Level::Error).
class Capture {
 public:
  explicit Capture(Level minimum = Level::Info);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view text) const;  // any line containing the text
  size_t Count(std::string_view text) const;   // lines equal to the text
  void Clear() { _lines.clear(); }

 private:
  friend void Write(Level, std::string_view);
  Level _minimum;
  std::vector<Line> _lines;
};

}  // namespace rs::log
