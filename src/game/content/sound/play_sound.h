#pragma once
// Playing an effect from game code: at a point of the world (panned by where the main camera
// sees it) or in the middle. Does nothing in a world without sound.
#include <glm/vec3.hpp>

#include <string_view>

namespace rs {
class World;
}

namespace game {

void PlaySound(rs::World& world, std::string_view name);
void PlaySoundAt(rs::World& world, std::string_view name, const glm::vec3& worldPosition);

}  // namespace game
