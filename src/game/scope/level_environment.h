#pragma once
// Builds a level's surroundings from its file: the floor (the "Floor" physics layer coins and
// ragdolls land on), walls and static props, each a low-poly shape that shots hit, and the
// light, sky and fog every camera shares.
#include "game/level/level_description.h"
#include "platform/core/world.h"

namespace game {

// The environment's objects go under `parent`; the look goes into the world's render settings.
void BuildLevelEnvironment(rs::World& world, const EnvironmentDescription& environment, rs::Transform* parent);

}  // namespace game
