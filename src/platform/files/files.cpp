#include "platform/files/files.h"

#include "platform/log/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <set>

namespace rs::files {
namespace {

// Reads errno, so call it before any other system call can overwrite the cause.
std::string Cause() { return std::strerror(errno); }

#ifdef __EMSCRIPTEN__
// The browser's files live in memory; the page copies them to its IndexedDB store (which
// survives reloads) in one transaction, so a reload mid-copy keeps the previous save whole.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, railshot_persist, (), {
  if (Module.railshotPersist) Module.railshotPersist();
})
// clang-format on
void SyncFolder(const std::filesystem::path&) { railshot_persist(); }
#else
// Keeps the rename itself across a power loss; a failure here does not undo the write.
void SyncFolder(const std::filesystem::path& file) {
  // A bare file name has an empty parent path, which means the current folder.
  std::filesystem::path folder = file.parent_path();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// write() may accept only part of the data: if it takes 4096 of 10000 bytes, the loop goes round
// again with the remaining 5904.
bool WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Says once per path that a link stands where the game keeps a file of its own.
void NoteLink(const std::filesystem::path& file, std::string_view what) {
  static std::set<std::string> noted;
  if (noted.insert(file.string()).second) log::Warning("{} is a link; {}", file.string(), what);
}

// Checked on the open descriptor, not the path, so what is read or written is what was checked.
bool IsRegular(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool IsLink(const std::filesystem::path& file) {
  struct stat status {};
  return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string TimeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

std::optional<std::string> ReadAll(const std::filesystem::path& file, size_t maxBytes) {
  // O_NONBLOCK: opening a pipe with no writer would otherwise wait forever.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) log::Error("Could not open {}: {}", file.string(), Cause());
    return std::nullopt;
  }
  if (!IsRegular(fd)) {
    log::Error("Could not read {}: not a regular file", file.string());
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got > 0 && bytes.size() + static_cast<size_t>(got) > maxBytes) {
      // Checked while reading, not from the size at open: the file may still be growing.
      log::Error("Could not read {}: larger than {} bytes", file.string(), maxBytes);
      ::close(fd);
      return std::nullopt;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      log::Error("Could not read {}: {}", file.string(), Cause());
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  return temp;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
  const std::filesystem::path temp = TemporaryFor(file);
  // What a killed earlier run with this id left goes first (unlink removes a link, not what it
  // points to); then only a file created here and now is opened.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    const std::string cause = Cause();
    log::Error("Could not write {}: cannot create {}: {}", file.string(), temp.string(), cause);
    if (why) *why = cause;
    return false;
  }
  const char* failedStep = nullptr;
  if (!WriteAllTo(fd, bytes))
    failedStep = "write";
  else if (::fsync(fd) != 0)
    failedStep = "flush";
  std::string cause = failedStep ? Cause() : std::string();
  if (::close(fd) != 0 && !failedStep) {
    failedStep = "close";
    cause = Cause();
  }
  if (!failedStep && IsLink(file))
    NoteLink(file, "it is replaced by a plain file, and what it points to is left alone");
  if (!failedStep && ::rename(temp.c_str(), file.c_str()) != 0) {
    failedStep = "rename";
    cause = Cause();
  }
  if (failedStep) {
    ::unlink(temp.c_str());
    log::Error("Could not write {}: {} failed: {}", file.string(), failedStep, cause);
    if (why) *why = cause;
    return false;
  }
  SyncFolder(file);
  return true;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.find("..") != std::string_view::npos || name == ".") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

bool AppendRotating(const std::filesystem::path& file, std::string_view bytes, size_t maxBytes) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<size_t>(status.st_size) + bytes.size() > maxBytes) {
    std::filesystem::path older = file;
    older += ".1";
    if (::rename(file.c_str(), older.c_str()) != 0)
      log::Error("Could not move {} to {}: {}", file.string(), older.string(), Cause());
  }
  // O_NONBLOCK: a pipe in the file's place fails at once instead of waiting for a reader.
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ELOOP)
      NoteLink(file, "nothing is written through it");
    else
      log::Error("Could not append to {}: {}", file.string(), Cause());
    return false;
  }
  if (!IsRegular(fd)) {
    log::Error("Could not append to {}: not a regular file", file.string());
    ::close(fd);
    return false;
  }
  std::string cause;
  if (!WriteAllTo(fd, bytes)) cause = Cause();
  // close can report a write the system deferred (a full disk on some file systems).
  if (::close(fd) != 0 && cause.empty()) cause = Cause();
  if (cause.empty()) return true;
  log::Error("Could not append to {}: {}", file.string(), cause);
  return false;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag) {
  std::filesystem::path base = file;
  base += "." + std::string(tag) + "-" + TimeStamp();
  std::filesystem::path target = base;
  std::error_code error;
  // With tag "bad", save.json becomes save.json.bad-<stamp>, then save.json.bad-<stamp>-2 if that
  // exists. Each try restarts from base so suffixes do not pile up. If exists() fails it returns
  // false, which ends the loop and lets rename report the problem.
  for (int copy = 2; std::filesystem::exists(target, error); ++copy) {
    target = base;
    target += "-" + std::to_string(copy);
  }
  if (::rename(file.c_str(), target.c_str()) != 0) {
    log::Error("Could not move {} aside to {}: {}", file.string(), target.string(), Cause());
    return std::nullopt;
  }
  log::Warning("Moved {} aside to {}", file.string(), target.string());
  return target;
}

}  // namespace rs::files
