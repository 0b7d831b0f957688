#pragma once
// Where authored content is read from: the content/ folder copied beside the executable when
// there is one (an installed or packaged build), else the source tree's content/ folder (a
// developer build run from anywhere).
#include <filesystem>
#include <string_view>

namespace game {

// The content folder / relative, e.g. ContentPath("data/level_config.json").
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace game
