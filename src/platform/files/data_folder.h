#pragma once
// The app's persistent data folder (SDL_GetPrefPath on desktop and phones): the save file and the
// preferences live here. The app sets it once at boot; tests point it at a temporary folder.
#include <filesystem>
#include <string_view>

namespace rs {

class DataFolder {
 public:
  // Remembers the folder and creates it when missing. Returns false (and logs why) when it
  // cannot be created; the path is remembered anyway so later writes fail with their own error.
  static bool Set(const std::filesystem::path& folder);
  // Empty until Set() is called.
  static const std::filesystem::path& Path();
  // Path() / name.
  static std::filesystem::path File(std::string_view name);

  // Off: nothing is written into the folder (the save, the preferences, analytics); what would
  // have been saved is kept in memory for the run. On unless a run asks otherwise.
  static void SetSavingEnabled(bool enabled);
  static bool SavingEnabled();
};

}  // namespace rs
