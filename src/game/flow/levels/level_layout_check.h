#pragma once
// The layout rules a level must keep to play as authored, beyond what its file's format says:
// the player's route and each enemy's walk to the player cross no wall or shape and stay on the
// floor; every enemy and money box stands 12 to 25 units ahead of where its stage's moves leave
// the player and within 17 degrees of the view's centre (an enemy off the side of a portrait
// screen never walks); every fight has enemies. Problems read "<source>: <JSON path>: <why>".
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/levels/level_description.h"

namespace game {

struct LevelLayoutRules {
  float nearest = 12.0f;  // units from the player's stop to a group member
  float farthest = 25.0f;
  float widestDegrees = 17.0f;
  float bodyMargin = 0.4f;  // clearance of a walk from walls and shapes
};

void CheckLevelLayout(const LevelDescription& level, std::string_view source, std::vector<std::string>& problems,
                      const LevelLayoutRules& rules = {});

}  // namespace game
