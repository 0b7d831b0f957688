#pragma once
// The executable's flags. The game itself reads no settings from outside; these only choose how
// the app runs (window or headless, how long, what input, where to keep progress).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // stop after this much real time (headless: simulated)
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<int> levels;      // stop once this many levels have ended
  bool autoplay = false;
  bool chaos = false;             // the autoplay bot plays as a careless player
  std::string inputFile;
  std::string reportFile;
  std::string dataDir;            // empty: the platform's persistent data folder
  std::optional<uint32_t> seed;
  int screenWidth = 0;            // 0: the default for the mode
  int screenHeight = 0;
  std::string screenshotFile;
  double screenshotAt = 0.0;
  bool debug = false;              // the debug panel and keys, in any build
  // The watchdog's bounds on a headless run (no flags: only tests shorten them).
  double stuckLevelSeconds = 20.0 * 60.0;  // a level not ended within this real time
  double stuckFrozenSeconds = 60.0;        // the game clock at 0 this long, no lesson to answer
  bool help = false;
};

struct ParseResult {
  Options options;
  std::vector<std::string> errors;  // empty when the command line is fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
