/*
 * Finds the content folder and joins relative paths onto it.
 */
#include "game/content/reading/content_path.h"

#include <system_error>

namespace game {
namespace {

std::filesystem::path FindContentFolder() {
  // With an error_code, a failed lookup falls through to the source folder instead of throwing.
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path beside = executable.parent_path() / "content";
    if (std::filesystem::is_directory(beside, error)) return beside;
  }
  return RAILSHOT_SOURCE_CONTENT;
}

}  // namespace

std::filesystem::path ContentPath(std::string_view relative) {
  // Looked up on the first call only; later calls reuse the result.
  static const std::filesystem::path folder = FindContentFolder();
  return folder / relative;
}

}  // namespace game
