#pragma once
// How a movement step carries the player: how fast it travels and how it turns.

namespace game {

struct MovementArgs {
  // World units per second of game time. For a point move without syncRotation it is also the
  // turning rate, in degrees per second.
  float speed = 5.0f;
  // For a path: seconds the turn towards its look-at orientation takes.
  float rotationSpeed = 1.0f;
  // For a point move: the turn lasts exactly as long as the move.
  bool syncRotation = false;
};

}  // namespace game
