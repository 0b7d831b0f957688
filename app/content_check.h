#pragma once
// Checks a content folder the way the game would read it, without playing: every data file,
// template tuning file, sound recipe and level file, each level's layout rules, the templates
// it places, and the prices of the parts against the coins the listed levels pay. Each problem
// is one line, "<file>: <JSON path>: <why>", warnings (unknown keys) included: an author fixes
// them all before shipping.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

std::vector<std::string> CheckContent(const std::filesystem::path& contentFolder);

}  // namespace app
