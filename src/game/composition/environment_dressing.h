#pragma once
// Dresses a level's shapes in its theme's way (EnvironmentDressing): rows of windows and ledges
// on the faces of buildings that look onto the route, a kerb before them, crates and barriers on
// the pavement, arms and lamps on lamp posts. Every piece is a scaled unit box drawn with one
// material a colour, so the whole dressing adds a handful of instanced draws however much of it
// there is. Drawn only: no collider, so shots, coins, ragdolls and the bot meet what they met.
#include "game/composition/environment_look.h"
#include "game/flow/levels/level_description.h"
#include "platform/core/world.h"

namespace game {

// Returns how many pieces it placed.
int BuildEnvironmentDressing(rs::World& world, const LevelDescription& level, rs::Transform* parent,
                             const EnvironmentLook& look);

}  // namespace game
