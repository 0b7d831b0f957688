#pragma once
// The moments a careless player is most likely to break something in: a lesson, the evolve
// animation, a reload, the end of a level, the upgrade screen open, a result panel up. The
// chaos player acts more often when one of them begins.
#include <cstdint>

namespace rs {
class World;
}

namespace game {

enum ChaosMoment : uint32_t {
  kChaosLesson = 1u << 0,
  kChaosEvolve = 1u << 1,
  kChaosReload = 1u << 2,
  kChaosLevelEnd = 1u << 3,
  kChaosScreenOpen = 1u << 4,
  kChaosResult = 1u << 5,
};

// The moments going on now, as a set of ChaosMoment bits.
uint32_t CurrentChaosMoments(const rs::World& world);

}  // namespace game
