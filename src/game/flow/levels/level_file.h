#pragma once
// Level scene files: content/levels/<Name>.json, one per level, named by the level list.
// docs/content-format.md describes the format.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/levels/level_description.h"

namespace game {

// Where the level named `levelName` lives under the content folder.
std::filesystem::path LevelFilePath(const std::filesystem::path& contentRoot, std::string_view levelName);

// Reads and checks a level file. Every problem is logged as "<folder>/<file>: <JSON path>: <what
// is wrong>"; unknown keys only warn. Any error gives nullopt (a half-read level is never
// played); `errors`, when given, receives the error lines for showing to the player.
std::optional<LevelDescription> LoadLevelFile(const std::filesystem::path& path,
                                              std::vector<std::string>* errors = nullptr);

// The same for text already in memory; `source` names it in messages, `levelName` becomes the
// level's name.
std::optional<LevelDescription> ParseLevel(std::string_view text, std::string_view source, std::string_view levelName,
                                           std::vector<std::string>* errors = nullptr);

}  // namespace game
