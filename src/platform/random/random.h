#pragma once
// The game's seeded randomness. The same seed gives the same numbers on every platform and
// compiler (replays and tests depend on it): the generator is PCG32 and the mapping to floats is
// our own, not the standard library's distributions, whose output differs between libraries.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace rs {

class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 0x5eed;

  explicit Random(uint32_t seed = kDefaultSeed) { Seed(seed); }
  // The game's one shared generator; the app seeds it at boot, tests seed it themselves.
  static Random& Shared();

  void Seed(uint32_t seed);

  uint32_t NextBits();  // 32 uniform bits
  // Uniform in [0, 1], both ends included.
  float Value01() { return BitsToUnit(NextBits()); }
  // Uniform in [min, max], both ends included; min > max works as if swapped.
  float Range(float min, float max);
  // Uniform in [min, maxExclusive), without bias; min when the range is empty.
  int Range(int min, int maxExclusive);

  glm::vec2 InsideUnitCircle();  // uniform over the disc of radius 1 (edge included)
  glm::vec3 InsideUnitSphere();  // uniform over the ball of radius 1 (surface included)
  glm::vec3 OnUnitSphere();      // uniform direction, length 1

  // The float mapping: 0 for all-zero bits, exactly 1 for all-one bits, 2^24 even steps between.
  static float BitsToUnit(uint32_t bits);

 private:
  uint64_t _state = 0;
};

}  // namespace rs
