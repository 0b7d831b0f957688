#pragma once
// Template placements in a level file: which templates belong where and which per-instance
// values each one reads.
#include <string_view>
#include <vector>

#include "game/content/reading/content_reader.h"
#include "game/flow/levels/level_description.h"

namespace game {

// Where a placement list sits: a stage's enemy group holds the enemies, its money boxes the
// chests and safes, and the level's prop list the rest.
enum class PlacementList { Enemies, MoneyBoxes, Props };

// Reads the array under `key` of `owner`. `stageCount` bounds the stage indices doors name.
std::vector<PlacementDescription> ReadPlacements(ContentObject& owner, std::string_view key, PlacementList list,
                                                 int stageCount);

}  // namespace game
