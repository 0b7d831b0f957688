#pragma once
// Builds a level's surroundings from its file: the floor (the "Floor" physics layer coins and
// ragdolls land on), walls and static props, each a low-poly shape that shots hit, and the
// light, sky and fog every camera shares.
#include "game/composition/environment_look.h"
#include "game/flow/levels/level_description.h"
#include "platform/core/world.h"

#include <vector>

namespace game {

// The environment's objects go under `parent`, in the palette and surface detail of `look`;
// the light, sky and fog go into the world's render environment.
void BuildLevelEnvironment(rs::World& world, const EnvironmentDescription& environment, rs::Transform* parent,
                           const EnvironmentLook& look = {});

// The route the player is carried as a run of points on the ground: the spawn, each move's
// destination, and each path's curve.
std::vector<glm::vec3> RoutePoints(const LevelDescription& level);

// Dashes on the ground along the route the player is carried (from the spawn through every
// stage's moves), in the look's route colour, so the eye reads where the level goes. Drawn
// only: shots, coins and ragdolls pass them by.
void BuildRouteMarks(rs::World& world, const LevelDescription& level, rs::Transform* parent,
                     const EnvironmentLook& look);

}  // namespace game
