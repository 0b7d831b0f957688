/*
 * Turns each logged call into one line of JSON and hands out A/B test groups. The level and
 * progress calls build an event and pass it to Send, which writes it to the log, the run's list
 * and, if a path is set, the events file. Groups live in the preference store, so they outlast the
 * run. Everything shares one static state that Initialize wires and Shutdown resets.
 */
#include "platform/publisher/analytics.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/files/files.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"

namespace Corvale {
namespace {

// The preferences and the random source are borrowed, so both must outlive their use here, up to
// Shutdown or the next Initialize.
struct Sdk {
  rs::PreferenceStore* preferences = nullptr;
  rs::Random* random = nullptr;
  std::filesystem::path eventsFile;
  std::vector<std::string> sent;
  std::vector<std::string> tests;
  std::function<void()> panelOpener;
};

Sdk& State() {
  static Sdk sdk;
  return sdk;
}

// The prefix keeps test names apart from the other keys in the same store: "x" becomes
// "corvale.abtest.x".
std::string GroupKey(std::string_view test) { return "corvale.abtest." + std::string(test); }

void Send(nlohmann::ordered_json event) {
  Sdk& sdk = State();
  const std::string line = event.dump();
  rs::log::Info("Analytics: {}", line);
  // Drops the oldest line before adding, so the list never exceeds the cap and stays in order.
  if (sdk.sent.size() == Analytics::kMaxSentEvents) sdk.sent.erase(sdk.sent.begin());
  sdk.sent.push_back(line);
  if (sdk.eventsFile.empty()) return;
  rs::files::AppendRotating(sdk.eventsFile, line + "\n", Analytics::kMaxEventsFileBytes);  // logs its failures
}

nlohmann::ordered_json LevelEvent(const char* name, int32_t levelID, const Parameters& parameters) {
  nlohmann::ordered_json event = {{"event", name}, {"levelID", levelID}};
  // The field is left out when there are no parameters, giving
  // {"event":"level_started","levelID":12}.
  if (!parameters.empty()) event["parameters"] = parameters;
  return event;
}

}  // namespace

// Starts the run's lists afresh but leaves the panel opener alone, so that may be set before or
// after this call.
void Analytics::Initialize(rs::PreferenceStore& preferences, std::filesystem::path eventsFile, rs::Random& random) {
  Sdk& sdk = State();
  sdk.preferences = &preferences;
  sdk.random = &random;
  sdk.eventsFile = std::move(eventsFile);
  sdk.sent.clear();
  sdk.tests.clear();
}

// Also drops the panel opener, which has to be set again afterwards.
void Analytics::Shutdown() { State() = Sdk{}; }

void Analytics::LogLevelStarted(int32_t levelID, const Parameters& parameters) {
  Send(LevelEvent("level_started", levelID, parameters));
}

void Analytics::LogLevelSucceeded(int32_t levelID, int32_t seconds, const Parameters& parameters) {
  auto event = LevelEvent("level_succeeded", levelID, parameters);
  event["seconds"] = seconds;
  Send(std::move(event));
}

void Analytics::LogLevelFailed(int32_t levelID, int32_t seconds, const Parameters& parameters) {
  auto event = LevelEvent("level_failed", levelID, parameters);
  event["seconds"] = seconds;
  Send(std::move(event));
}

void Analytics::LogProgress(std::string_view progressType, std::string_view unit) {
  Send({{"event", "progress"}, {"type", progressType}, {"unit", unit}});
}

int32_t Analytics::GetGroupForABTest(std::string_view test) {
  Sdk& sdk = State();
  // Noted before the preferences are checked, so a test asked about too early still shows up in
  // KnownABTests.
  if (std::find(sdk.tests.begin(), sdk.tests.end(), test) == sdk.tests.end()) sdk.tests.emplace_back(test);
  if (!sdk.preferences) return 0;
  const std::string key = GroupKey(test);
  // HasKey is needed because GetInt returns 0 for a missing key, which looks the same as a drawn
  // group 0. A stored group is never drawn again.
  if (!sdk.preferences->HasKey(key)) {
    const int32_t group = sdk.random ? sdk.random->Range(0, 2) : 0;
    sdk.preferences->SetInt(key, group);
    rs::log::Info("Analytics: install joins group {} of A/B test \"{}\"", group, test);
  }
  return sdk.preferences->GetInt(key);
}

void Analytics::SetGroupForABTest(std::string_view test, int32_t group) {
  Sdk& sdk = State();
  if (std::find(sdk.tests.begin(), sdk.tests.end(), test) == sdk.tests.end()) sdk.tests.emplace_back(test);
  // Without preferences the group is only logged, and GetGroupForABTest goes on returning 0.
  if (sdk.preferences) sdk.preferences->SetInt(GroupKey(test), group);
  rs::log::Info("Analytics: A/B test \"{}\" set to group {}", test, group);
}

std::vector<std::string> Analytics::KnownABTests() { return State().tests; }

void Analytics::ShowABTestPanel() {
  Sdk& sdk = State();
  if (sdk.panelOpener) {
    sdk.panelOpener();
  } else {
    rs::log::Info("Analytics: the A/B test panel has nowhere to open");
  }
}

void Analytics::SetABTestPanelOpener(std::function<void()> opener) { State().panelOpener = std::move(opener); }

// Returns the live list, not a copy as KnownABTests does: later events change it, and Initialize
// or Shutdown empties it.
const std::vector<std::string>& Analytics::SentEvents() { return State().sent; }

}  // namespace Corvale
