#pragma once
// One hit an enemy took, told to the HUD so it can answer the player: where it landed, what it
// cost the enemy and whether it was a head shot or the kill.
#include <glm/vec3.hpp>

namespace game {

class BaseEntity;

struct EnemyHit {
  BaseEntity* entity = nullptr;  // valid for the raise only
  glm::vec3 point{0.0f};         // in the world
  int damage = 0;                // what the hit took off the enemy's health
  bool headShot = false;
  bool killed = false;
  bool blocked = false;  // the helmet took it
};

}  // namespace game
