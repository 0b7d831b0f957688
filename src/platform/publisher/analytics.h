#pragma once
// The publisher SDK's analytics, as this build carries it: no back end to talk to, so every
// call is appended as one JSON line to analytics.jsonl in the data folder and written to the
// log, which is what a QA build of the SDK does as well. A/B test groups are assigned once per
// install and kept in the preferences.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rs {
class PreferenceStore;
class Random;
}  // namespace rs

namespace Corvale {

using Parameters = std::map<std::string, std::string>;

class Analytics {
 public:
  static constexpr std::string_view kEventsFileName = "analytics.jsonl";
  // At this size the file is renamed to "analytics.jsonl.1" (replacing the older one) and begun
  // anew: some 500 levels of events each.
  static constexpr size_t kMaxEventsFileBytes = 256 << 10;
  // The run's list keeps the newest this many.
  static constexpr size_t kMaxSentEvents = 10000;

  // Wires the SDK at boot. Until then (and after Shutdown) calls are only logged.
  static void Initialize(rs::PreferenceStore& preferences, std::filesystem::path eventsFile, rs::Random& random);
  static void Shutdown();

  static void LogLevelStarted(int32_t levelID, const Parameters& parameters = {});
  static void LogLevelSucceeded(int32_t levelID, int32_t seconds, const Parameters& parameters = {});
  static void LogLevelFailed(int32_t levelID, int32_t seconds, const Parameters& parameters = {});
  static void LogProgress(std::string_view progressType, std::string_view unit);

  // The player's group in a test (0 or 1), drawn on first ask and kept for the install.
  static int32_t GetGroupForABTest(std::string_view test);
  // For QA: puts this install in another group.
  static void SetGroupForABTest(std::string_view test, int32_t group);
  // The tests asked about so far, for the A/B panel.
  static std::vector<std::string> KnownABTests();

  // Opens the A/B test panel: whoever shows the panel (the debug panel) sets the opener.
  static void ShowABTestPanel();
  static void SetABTestPanelOpener(std::function<void()> opener);

  // The JSON lines sent during this run, in order, the newest kMaxSentEvents (for run reports
  // and tests).
  static const std::vector<std::string>& SentEvents();
};

}  // namespace Corvale
