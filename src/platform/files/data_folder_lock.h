#pragma once
// One game process per data folder: two writing one save each reload the other's file at every
// level start and the last writer wins, losing the other's coins. The first process holds an
// advisory lock (flock) on "railshot.lock" in the folder until it exits; the system drops the
// lock with the process, however it ends. The browser build has one page per folder and takes
// no lock.
#include <filesystem>
#include <string_view>

namespace rs {

class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "railshot.lock";
  enum class Result {
    Held,     // this process holds the folder
    InUse,    // another process holds it
    Unknown,  // the lock file could not be opened (logged): no one can hold the folder
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once, without waiting.
  Result Take(const std::filesystem::path& folder);

 private:
  int _fd = -1;
};

}  // namespace rs
