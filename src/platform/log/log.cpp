/*
 * Hands each line first to the live captures, then to a stderr console logger, all held in one
 * shared state. A Capture registers its own address there when built and removes it when
 * destroyed, so Write can append to it directly. Switching the console off leaves captures
 * recording.
 */
#include "platform/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace rs::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> console;
  bool consoleEnabled = true;
  std::vector<Capture*> captures;
};

State& GetState() {
  // Built once, on first use: spdlog throws if a logger name is registered twice.
  static State state = [] {
    State s;
    s.console = spdlog::stderr_color_mt("railshot");
    s.console->set_pattern("[%^%l%$] %v");
    return s;
  }();
  return state;
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& state = GetState();
  for (Capture* capture : state.captures)
    if (level >= capture->_minimum) capture->_lines.push_back({level, std::string(text)});
  if (!state.consoleEnabled) return;
  switch (level) {
    case Level::Info:
      // The text goes in as an argument, so braces in it are printed, not parsed as a format.
      state.console->info("{}", text);
      break;
    case Level::Warning:
      state.console->warn("{}", text);
      break;
    case Level::Error:
      state.console->error("{}", text);
      break;
  }
}

void SetConsoleEnabled(bool enabled) { GetState().consoleEnabled = enabled; }

Capture::Capture(Level minimum) : _minimum(minimum) { GetState().captures.push_back(this); }

Capture::~Capture() {
  auto& captures = GetState().captures;
  // Erases by address, so captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> Capture::Errors() const {
  std::vector<std::string> errors;
  for (const Line& line : _lines)
    if (line.level == Level::Error) errors.push_back(line.text);
  return errors;
}

bool Capture::Contains(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

size_t Capture::Count(std::string_view text) const {
  return static_cast<size_t>(
      std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace rs::log
