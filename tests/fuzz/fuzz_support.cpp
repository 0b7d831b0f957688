/*
 * Silences the console log and turns each fuzz input into a file on disk. WriteInput wipes and
 * recreates the scratch folder, whose path is settled on first use, before it writes the bytes.
 */
#include "fuzz_support.h"

#include "platform/log/log.h"

#include <unistd.h>
#include <fstream>
#include <system_error>

namespace fuzz {

void Quiet() {
  static const bool done = [] {
    rs::log::SetConsoleEnabled(false);
    return true;
  }();
  (void)done;
}

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    std::filesystem::path root = std::filesystem::exists("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                            : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side from wiping each other's folder.
    return root / ("railshot-fuzz-" + std::to_string(getpid()));
  }();
  return folder;
}

std::filesystem::path WriteInput(std::string_view name, const uint8_t* data, size_t size) {
  std::error_code error;
  std::filesystem::remove_all(ScratchFolder(), error);
  std::filesystem::create_directories(ScratchFolder(), error);
  const std::filesystem::path file = ScratchFolder() / name;
  // The temporary stream closes with this statement, so the bytes are written out before a reader
  // opens the path.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace fuzz
