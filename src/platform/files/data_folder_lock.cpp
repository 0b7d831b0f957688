/*
 * Claims the data folder by holding an exclusive lock on a file in it for as long as the
 * descriptor stays open.
 */
#include "platform/files/data_folder_lock.h"

#include "platform/log/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rs {

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
  (void)folder;
  return Result::Held;
#else
  // A second descriptor would conflict with the lock this object already holds, so a repeated call
  // returns early.
  if (_fd >= 0) return Result::Held;
  const std::filesystem::path file = folder / kFileName;
  // Never through a link, and never waiting on a pipe put in its place.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    log::Error("Could not open the lock file {}: {}", file.string(), std::strerror(errno));
    return Result::Unknown;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno, which decides between InUse and Unknown.
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) return Result::InUse;
    log::Error("Could not lock {}: {}", file.string(), std::strerror(cause));
    return Result::Unknown;
  }
  _fd = fd;
  return Result::Held;
#endif
}

}  // namespace rs
