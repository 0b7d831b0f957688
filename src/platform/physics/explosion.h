#pragma once
// The explosion push: along the direction from the centre, lowered by `upwardsModifier`, to the
// body's centre of mass, with magnitude force * (1 - distance / radius), where distance runs from
// the unlowered centre; zero at or beyond the radius. The caller applies it at the centre of mass.
#include <glm/glm.hpp>

namespace rs::physics {

glm::vec3 ExplosionPush(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                        const glm::vec3& bodyCentre);

}  // namespace rs::physics
