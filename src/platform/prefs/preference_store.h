#pragma once
// Small settings that survive restarts (sound on, haptics on, tutorial seen...): integers under
// string keys in a plain JSON object, {"hapticsEnabled": 1, "musicOn": 0}.
//
// Like a phone game's preference store, every change is written at once (atomically), so there is
// nothing to forget to save and nothing lost if the game is killed; the file is tiny.
#include "platform/files/data_folder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rs {

class PreferenceStore {
 public:
  static constexpr std::string_view kDefaultFileName = "preferences.json";

  // Loads the file at once (see Load).
  explicit PreferenceStore(std::filesystem::path file = DataFolder::File(kDefaultFileName));

  // The game's one store, like a phone's preferences: made on first use in the data folder.
  static PreferenceStore& Shared();
  // Points the shared store at another file and reads it (the app after choosing its data
  // folder; tests with a temporary one).
  static PreferenceStore& UseSharedFile(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  // Both save at once when they change anything; a failed save is logged and the value is kept
  // in memory.
  void SetInt(std::string_view key, int32_t value);
  void DeleteKey(std::string_view key);

  bool Save() const;
  // Re-reads the file; false when it was damaged. A missing file means no preferences yet. A
  // damaged file is logged (file, and the error position or key), kept as
  // "<file>.corrupt-<time>", and the values then in memory are saved in its place: when it is
  // not a JSON object at all those are the values as they were (none at construction);
  // otherwise its good keys.
  bool Load();

  const std::filesystem::path& File() const { return _file; }

 private:
  void KeepDamagedFile();

  std::filesystem::path _file;
  std::map<std::string, int32_t, std::less<>> _values;
};

}  // namespace rs
