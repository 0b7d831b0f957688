#pragma once
// The executable's flags. The game itself reads no settings from outside; these only choose how
// the app runs (window or headless, how long, what input, where to keep progress).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // stop after this much real time (headless: simulated)
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<int> levels;      // stop once this many levels have ended
  bool autoplay = false;
  std::string skill;        // the bot's skill row; empty: the bot at its best (expert)
  std::optional<int> wins;  // also stop once this many levels have been won
  bool chaos = false;       // the autoplay bot plays as a careless player
  std::string inputFile;
  std::string reportFile;
  std::string dataDir;  // empty: the platform's persistent data folder
  std::optional<uint32_t> seed;
  int screenWidth = 0;  // 0: the default for the mode
  int screenHeight = 0;
  std::string screenshotFile;
  double screenshotAt = 0.0;
  // A window's frame, HUD included, at this share of its size in percent; none: automatic.
  std::optional<int> renderScalePercent;
  bool debug = false;           // the debug panel and keys, in any build
  bool noSave = false;          // write nothing into the data folder
  bool checkContent = false;    // check the content folder and exit
  std::string checkContentDir;  // empty: the shipped content
  bool watch = false;           // reload the level when its file or a template changes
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

// The browser build takes its command line from the page address (?arg=...), which anyone can
// put in a link. Only what a player or a tester needs passes: --seed, --screen, --autoplay,
// --chaos, --levels, --seconds, --frames, --render-scale, and --report to kPageReportFile alone
// (outside the saved folder, where the page's test reads it), so no address chooses a file,
// turns on the debug keys or moves the data folder. Every other flag is dropped with the value after it (an
// argument not starting with "--"), each with a line in `refused`.
inline constexpr std::string_view kPageReportFile = "/report.json";
struct PageArguments {
  std::vector<std::string> args;
  std::vector<std::string> refused;
};
PageArguments FilterPageArguments(const std::vector<std::string>& args);

}  // namespace app
