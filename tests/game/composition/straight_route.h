#pragma once
// A level of one stage whose route runs from the spawn at the origin straight to `end`.
#include <glm/vec3.hpp>

#include "game/flow/levels/level_description.h"

namespace game::test {

inline LevelDescription StraightRoute(glm::vec3 end) {
  LevelDescription level;
  StageDescription stage;
  MoveToPointDescription move;
  move.point = end;
  stage.moves.push_back(move);
  level.stages.push_back(stage);
  return level;
}

}  // namespace game::test
