#pragma once
// The low-poly models of the three weapons, seen from behind and to the right in first person:
// the frame, the moving slide (or pump, or charging handle) and, per part type, a row of four
// part models, one per upgrade level, each level in its own colour (steel, teal, blue, gold).
// Forward is -z; the grip is at the origin.
#include <glm/vec3.hpp>

#include <array>
#include <string>

#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "platform/render/model.h"

namespace game {

struct PartRowLook {
  WeaponPartType type = WeaponPartType::NONE;
  std::string groupName;  // the object the row hangs under ("Magazine" is animated by reloads)
  glm::vec3 mount{0.0f};  // where each part of the row sits, in the body's space
  glm::vec3 mountEuler{0.0f};
  std::array<rs::ModelPtr, 4> models;
  std::array<glm::vec3, 4> tips{};  // the far end of each model (where a muzzle flashes)
};

struct WeaponLook {
  rs::ModelPtr frame;
  rs::ModelPtr slide;  // moved by the reload and bolt animations
  glm::vec3 slidePosition{0.0f};
  std::array<PartRowLook, 4> rows;  // muzzles, scopes, magazines, launchers
};

// Shared by every instance of the weapon.
const WeaponLook& GetWeaponLook(WeaponKey weaponKey);

}  // namespace game
