#pragma once
// The shipped content files, built into the game from content/ at build time: what a damaged or
// incomplete installed copy falls back on (field by field for the tuning, whole for a data
// asset's list). Tuning has no second table in code;
// the shipped file is its one source, and record members start neutral (zero or empty).
#include <filesystem>
#include <string>
#include <string_view>

#include "game/content/reading/content_reader.h"

namespace game {

// The text of a shipped file by its name under content/ ("templates/targets.json"); empty for
// a file that is not built in.
std::string_view ShippedContent(std::string_view name);

// The built-in copy of the shipped file `name`, its faults named "<name> (built in)".
inline ContentFile ShippedFile(std::string_view name) {
  return ContentFile::FromText(ShippedContent(name), std::string(name) + " (built in)");
}

// The record `Read(ContentFile&, T&)` makes of the built-in copy of the shipped file `name`,
// read once on first use.
template <typename T, auto Read>
const T& ShippedRecord(std::string_view name) {
  static const T shipped = [name] {
    T value{};
    ContentFile content = ShippedFile(name);
    Read(content, value);
    return value;
  }();
  return shipped;
}

// `shipped` with the installed `file` read over it: whatever the file lacks or gets wrong keeps
// the shipped value, and each fault is logged with the file and its JSON path. A file of `{}` is
// most likely a broken install, so it is said.
template <typename T, typename Read>
T ReadOverShipped(const T& shipped, const std::filesystem::path& file, Read read) {
  T value = shipped;
  ContentFile content(file);
  if (content.Root().IsEmpty()) content.Reader().Warning("", "sets no values; the built-in ones are used");
  read(content, value);
  return value;
}

}  // namespace game
