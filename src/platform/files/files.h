#pragma once
// Whole-file reads and crash-safe writes for the game's own data (save file, preferences,
// reports). Every failure is logged with the file and the cause; nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rs::files {

// How large each kind of file may be: many times the largest the game ships or writes, so only a
// file that is not what it claims (a link to /dev/zero, a runaway replay) is refused.
inline constexpr size_t kMaxContentBytes = 1 << 20;      // content JSON; the largest level is 22 KB
inline constexpr size_t kMaxSaveBytes = 1 << 20;         // the save file is about 2 KB
inline constexpr size_t kMaxPreferencesBytes = 1 << 16;  // a few dozen keys
inline constexpr size_t kMaxReplayBytes = 16 << 20;      // an input replay of hours of taps

// The whole file, or nullopt. A missing file is not an error (first run: no save yet) and is
// not logged; any other failure is, and so is anything but a regular file (a folder, a device, a
// pipe, which is never waited on) and a file larger than `maxBytes`. Links are followed.
std::optional<std::string> ReadAll(const std::filesystem::path& file, size_t maxBytes);

// Writes `bytes` to a temporary file beside the target, flushes it to disk and renames it over
// the target, so a crash leaves either the old file or the new one, never half of one. The
// temporary file is this process's own (TemporaryFor) and is created anew, never opened through
// a link planted in its place; a target that is a link is replaced by a plain file, leaving what
// it points to alone (logged once). On failure it logs, removes the temporary file, leaves the
// previous file as it was, puts the system's words for the cause in `why` when given ("No space
// left on device") and returns false.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* why = nullptr);

// "<file>.tmp-<process id>": the temporary file WriteAtomic writes for `file`.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

// Appends `bytes` to the file, created when missing. When that would take it past `maxBytes`
// the file is first renamed to "<file>.1" (replacing the one before), so the file and its one
// older copy stay bounded. A link in the file's place is not written through: the append fails
// and that is logged once. Other failures are logged each time. Returns whether all was written.
bool AppendRotating(const std::filesystem::path& file, std::string_view bytes, size_t maxBytes);

// Whether a name read from content or a file may become part of a path: 1 to 100 letters,
// digits, '_', '-' and '.', not "." and with no ".." (so no separator, no climbing out, nothing
// absolute).
bool IsPlainName(std::string_view name);

// Renames a damaged file to "<file>.<tag>-<UTC yyyymmdd-hhmmss>" (plus "-2", "-3"... when that
// name is taken) so it is kept as evidence and the game can start over. Returns the new path,
// or nullopt (logged) when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace rs::files
