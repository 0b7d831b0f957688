/*
 * Holds integer settings in a sorted map and mirrors them to a JSON file. Construction loads the
 * file, lookups read only the map, and a change to the map is followed by a save of the whole map.
 * Load replaces the map only once the text has parsed as an object, because the recovery of a
 * damaged file writes back whatever the map holds at that moment.
 */
#include "platform/prefs/preference_store.h"

#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"

#include <memory>

namespace rs {

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

namespace {
std::unique_ptr<PreferenceStore>& SharedSlot() {
  static std::unique_ptr<PreferenceStore> shared;
  return shared;
}
}  // namespace

PreferenceStore& PreferenceStore::Shared() {
  auto& shared = SharedSlot();
  if (!shared) shared = std::make_unique<PreferenceStore>();
  return *shared;
}

// The shared store is changed in place, so references handed out by Shared stay valid.
PreferenceStore& PreferenceStore::UseSharedFile(std::filesystem::path file) {
  PreferenceStore& shared = Shared();
  shared._file = std::move(file);
  // Load keeps the values in memory when the new file is damaged or unreadable, so without this
  // the old file's settings would carry over and could be saved into the new one.
  shared._values.clear();
  shared.Load();
  return shared;
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
  auto it = _values.find(key);
  // Setting the value a key already has costs no disk write.
  if (it != _values.end() && it->second == value) return;
  if (it == _values.end())
    _values.emplace(std::string(key), value);
  else
    it->second = value;
  Save();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  Save();
}

bool PreferenceStore::Save() const {
  // Reports success, so callers do not take disabled saving for a failure.
  if (!DataFolder::SavingEnabled()) return true;  // the values stay in memory
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) json[key] = value;
  return files::WriteAtomic(_file, json.dump(2) + "\n");
}

bool PreferenceStore::Load() {
  std::optional<std::string> text = files::ReadAll(_file, files::kMaxPreferencesBytes);
  if (!text) {
    // A file that exists but cannot be read has been logged; the values in memory stay.
    std::error_code ignored;
    if (std::filesystem::exists(_file, ignored)) return false;
    _values.clear();
    return true;
  }
  std::string error;
  std::optional<nlohmann::ordered_json> json = files::ParseJson(*text, _file.string(), error);
  if (json && !json->is_object())
    error = _file.string() + ": expected a JSON object of integers, found " + files::ShortText(*json);
  // Covers both failures: text that did not parse, and valid JSON that is not an object, such as a
  // list.
  if (!error.empty()) {
    log::Error("{}", error);
    KeepDamagedFile();
    return false;
  }
  _values.clear();
  bool clean = true;
  for (const auto& [key, value] : json->items()) {
    std::optional<int32_t> number = files::AsInt32(value);
    if (number) {
      _values[key] = *number;
      continue;
    }
    log::Error("{}: '{}' must be a whole number in the int32 range, found {}", _file.string(), key,
               files::ShortText(value));
    clean = false;
  }
  // Runs after the loop so that the good keys are all in the map to be saved. From {"musicOn": 0,
  // "hapticsEnabled": "yes"} only musicOn is kept, and Load returns false.
  if (!clean) KeepDamagedFile();
  return clean;
}

// Saving over a file that could not be moved aside would lose it, so then nothing is written.
void PreferenceStore::KeepDamagedFile() {
  // With saving disabled the damaged file is left where it is.
  if (DataFolder::SavingEnabled() && files::MoveAside(_file, "corrupt")) Save();
}

}  // namespace rs
