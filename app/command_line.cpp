/*
 * Turns a list of arguments into Options plus error texts, and cuts down the arguments that come
 * from a page address. ParseCommandLine walks the list once, sets plain switches itself and passes
 * each value to a setter that checks it before reporting success. Rules between flags are checked
 * after the walk, so flags may come in any order. FilterPageArguments returns a list in the form
 * ParseCommandLine takes, so it has to run before it.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "platform/core/number_text.h"

namespace app {
namespace {

// The whole text must be the number. from_chars accepts neither leading blanks nor a plus sign,
// and reports an error for empty text and for values T can't hold. For "12x" it stops at the x, so
// ptr differs from end and the text is refused.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return rs::ParseDouble(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

// Time limits past this (11 days) are mistakes, as are inf and nan: the run would never stop.
constexpr double kMaxSeconds = 1e6;

// Comparisons with nan are false, so nan fails the range test without a check of its own. `out`
// may already hold the refused number when this returns false, so callers must go by the result.
bool ParseSeconds(const std::string& text, double& out) {
  return ParseNumber(text, out) && out >= 0 && out <= kMaxSeconds;
}

// "1080x1920" splits at index 4 into 1080 and 1920. Only the first x splits: "10x20x30" leaves
// "20x30" as the height, which ParseNumber refuses, and "x1920" fails on its empty width.
bool ParseScreen(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 &&
         width <= 16384 && height <= 16384;
}

// Flags that are fine alone but not together, or not without another.
void CheckCombinations(const Options& o, std::vector<std::string>& errors) {
  // Each has_value() adds 0 or 1, so --seconds 5 with --frames 100 gives 2 and is refused. --wins
  // isn't counted, as it may join any of the three limits.
  const int limits = o.seconds.has_value() + o.frames.has_value() + o.levels.has_value();
  if (limits > 1) errors.push_back("give at most one of --seconds, --frames and --levels");
  if (!o.skill.empty() && !o.autoplay) errors.push_back("--skill needs --autoplay");
  if (o.watch && o.headless) errors.push_back("--watch needs the window; leave out --headless");
  if (o.chaos && !o.autoplay) errors.push_back("--chaos needs --autoplay");
  // The checks are independent and may add up: --chaos --skill novice without --autoplay gives
  // three errors, this one and one for each flag lacking --autoplay.
  if (o.chaos && !o.skill.empty()) errors.push_back("give --chaos or --skill, not both");
  if (!o.screenshotFile.empty() && o.headless) errors.push_back("--screenshot needs the window; leave out --headless");
  if (o.renderScalePercent && o.headless) errors.push_back("--render-scale needs the window; leave out --headless");
}

}  // namespace

// A fault doesn't stop the walk, so one call reports every bad flag. Options are returned even
// then, so the caller has to look at `errors` first. When a flag is repeated with good values the
// last one stands: --seed 1 --seed 2 gives 2.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  using Setter = std::function<bool(const std::string&)>;
  // Flags that take a value, and how each reads it.
  const std::map<std::string, Setter> valued = {
      {"--seconds",
       [&](const std::string& v) {
         double s;
         // The comma expression stores the value and yields true. It is reached only when the
         // tests before it pass, so a bad value leaves the option as it was and the local is never
         // read unset.
         return ParseSeconds(v, s) && (o.seconds = s, true);
       }},
      {"--frames",
       [&](const std::string& v) {
         int64_t n;
         return ParseNumber(v, n) && n >= 0 && (o.frames = n, true);
       }},
      {"--levels",
       [&](const std::string& v) {
         int n;
         // Zero is refused because GameApp::Done compares with >=: a limit of 0 would be met
         // before any level had ended. The same holds for --wins below.
         return ParseNumber(v, n) && n > 0 && (o.levels = n, true);
       }},
      {"--wins",
       [&](const std::string& v) {
         int n;
         return ParseNumber(v, n) && n > 0 && (o.wins = n, true);
       }},
      {"--skill",
       [&](const std::string& v) { return (v == "novice" || v == "casual" || v == "expert") && (o.skill = v, true); }},
      {"--seed",
       [&](const std::string& v) {
         uint32_t n;
         // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than
         // wrapped round; 4294967296 is refused as out of range.
         return ParseNumber(v, n) && (o.seed = n, true);
       }},
      {"--screen", [&](const std::string& v) { return ParseScreen(v, o.screenWidth, o.screenHeight); }},
      {"--input", [&](const std::string& v) { return !v.empty() && (o.inputFile = v, true); }},
      {"--report", [&](const std::string& v) { return !v.empty() && (o.reportFile = v, true); }},
      {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
      {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshotFile = v, true); }},
      {"--at", [&](const std::string& v) { return ParseSeconds(v, o.screenshotAt); }},
      {"--render-scale",
       [&](const std::string& v) {
         int percent;
         return ParseNumber(v, percent) && percent >= 10 && percent <= 100 && (o.renderScalePercent = percent, true);
       }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--chaos") {
      o.chaos = true;
    } else if (arg == "--debug") {
      o.debug = true;
    } else if (arg == "--no-save") {
      o.noSave = true;
    } else if (arg == "--watch") {
      o.watch = true;
    } else if (arg == "--check-content") {
      // rfind with position 0 can match only at the start, which makes it a prefix test. In
      // "--check-content mydir --debug" the word mydir is consumed here and --debug is read on the
      // next turn.
      o.checkContent = true;
      // The folder is optional: a following word that is not a flag names it.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkContentDir = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (auto it = valued.find(arg); it != valued.end()) {
      // The next word is taken as the value whatever it looks like: "--seed --debug" is one bad
      // value, and --debug is not switched on. The setter call advances i, so args[i] in the error
      // text is the value.
      if (i + 1 >= args.size()) {
        result.errors.push_back(arg + " needs a value");
      } else if (!it->second(args[++i])) {
        result.errors.push_back("bad value for " + arg + ": '" + args[i] + "'");
      }
    } else {
      result.errors.push_back("unknown flag '" + arg + "'");
    }
  }
  CheckCombinations(o, result.errors);
  return result;
}

PageArguments FilterPageArguments(const std::vector<std::string>& args) {
  static const std::set<std::string, std::less<>> kAllowed = {"--seed",   "--screen",  "--autoplay", "--chaos",
                                                              "--levels", "--seconds", "--frames",   "--render-scale"};
  PageArguments result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // A word starting with "--" is never a value here. In "--seed --debug" the first passes alone
    // and the second is judged on the next turn, so it can't pass as the value of an allowed flag.
    const bool hasValue = i + 1 < args.size() && !args[i + 1].starts_with("--");
    // Both the flag and its value have to match; --report with another file, or with none, is
    // refused.
    const bool report = flag == "--report" && hasValue && args[i + 1] == kPageReportFile;
    if (kAllowed.count(flag) || report) {
      result.args.push_back(flag);
      if (hasValue) result.args.push_back(args[++i]);
      continue;
    }
    result.refused.push_back("the page address may not give '" + flag + "'" +
                             (hasValue ? " '" + args[i + 1] + "'" : std::string()) + "; ignored");
    // The message above needs i still on the flag. Skipping the value afterwards keeps it from
    // being judged as a flag and refused a second time.
    if (hasValue) ++i;
  }
  return result;
}

// The limits in this text are typed by hand: a change to kMaxSeconds or to the --render-scale
// range has to be repeated here.
std::string Usage() {
  return "usage: railshot [--headless] [--data-dir DIR] [--seed N] [--screen WxH]\n"
         "                [--seconds S | --frames N | --levels N] [--wins N]\n"
         "                [--autoplay [--chaos | --skill novice|casual|expert]] [--input FILE]\n"
         "                [--report FILE] [--screenshot FILE --at S] [--render-scale P] [--debug]\n"
         "                [--watch] [--no-save]\n"
         "       railshot --check-content [DIR]\n"
         "  --headless      no window; the loop runs at a fixed 1/60 s frame as fast as it can\n"
         "  --seconds S     stop after S seconds (of simulated real time when headless), up to 1000000\n"
         "  --frames N      stop after N frames\n"
         "  --levels N      stop once N levels have ended, won or failed\n"
         "  --wins N        also stop once N levels have been won\n"
         "  --autoplay      a bot plays: taps to start, shoots what it sees, presses the result buttons\n"
         "  --skill S       how well the bot plays (data/bot_skills.json); default expert\n"
         "  --chaos         with --autoplay: the bot plays as a careless player (random taps, holds, the screen)\n"
         "  --input FILE    replays timed pointer and key events from a JSON file\n"
         "  --report FILE   writes a JSON summary of the run at exit\n"
         "  --data-dir DIR  keeps the save file and preferences in DIR\n"
         "  --no-save       reads the data folder but writes nothing there (no lock on it either)\n"
         "  --seed N        seeds the game's randomness\n"
         "  --screen WxH    screen size in pixels (headless default 1080x1920)\n"
         "  --screenshot FILE --at S   writes a PNG of the window after S seconds\n"
         "  --render-scale P  draws the window's frame, HUD included, at P % of its size (10-100;\n"
         "                  default: automatic, lowered while frames run over the target)\n"
         "  --debug         the debug panel (F1) and the debug keys, also in a release build\n"
         "  --watch         reloads the level when its file or a template changes (window only)\n"
         "  --check-content [DIR]  checks every level, template and data file (the shipped ones, or\n"
         "                  DIR's) without playing; prints each problem, exits 1 if there are any\n";
}

}  // namespace app
