#pragma once
// Builds a level scene from its file: the environment, the player rig, the level root with its
// stages (opening moves and enemy groups), the level's props, the managers, the HUD and the
// composition root that wires them. A level that cannot be built (missing or broken file, an
// unknown template, no stages) becomes an error screen whose button skips it: the progress
// moves on to the next level, is saved, and the boot scene loads that level.
#include <string>
#include <vector>

#include "game/flow/levels/level_description.h"
#include "platform/core/world.h"

namespace game {

struct GameDocuments;

// Reads content/levels/<name>.json and builds it, or the error screen.
void BuildLevelScene(rs::World& world, const std::string& levelName, GameDocuments& assets);

// The same from a description already read (tests build levels in code).
void BuildLevelScene(rs::World& world, const LevelDescription& level, GameDocuments& assets);

// Every template name a level spawns that the world does not know.
std::vector<std::string> UnknownTemplates(const rs::World& world, const LevelDescription& level);

// A screen that says what went wrong and offers to skip the level.
void BuildLevelErrorScene(rs::World& world, const std::string& levelName, const std::vector<std::string>& problems,
                          GameDocuments& assets);

}  // namespace game
