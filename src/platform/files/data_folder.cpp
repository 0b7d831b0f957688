/*
 * Holds the data folder's path and the saving switch as state shared by the whole process.
 */
#include "platform/files/data_folder.h"

#include "platform/log/log.h"

#include <system_error>

namespace rs {
namespace {

// Built on first use, so code running during static initialisation can call it in any order.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

bool& Saving() {
  static bool saving = true;
  return saving;
}

}  // namespace

bool DataFolder::Set(const std::filesystem::path& folder) {
  Folder() = folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    log::Error("Could not create the data folder {}: {}", folder.string(), error.message());
    return false;
  }
  return true;
}

const std::filesystem::path& DataFolder::Path() { return Folder(); }

// Before Set the folder is empty, so a name comes back as a relative path.
std::filesystem::path DataFolder::File(std::string_view name) { return Folder() / name; }

void DataFolder::SetSavingEnabled(bool enabled) { Saving() = enabled; }

bool DataFolder::SavingEnabled() { return Saving(); }

}  // namespace rs
