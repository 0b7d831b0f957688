#include "game/flow/levels/level_dice.h"

#include "platform/random/random.h"

namespace game {
namespace {

// Murmur3's finalizer: every input bit moves about half the output bits, so neighbouring
// levels and attempts get unrelated seeds.
uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

}  // namespace

uint32_t LevelDice::AttemptSeed(uint32_t runSeed, int level, int attempt) {
  uint32_t h = Mix(runSeed);
  h = Mix(h ^ static_cast<uint32_t>(level) * 0x9e3779b9u);
  return Mix(h ^ static_cast<uint32_t>(attempt) * 0x7f4a7c15u);
}

void LevelDice::Roll(int level) {
  _seed = AttemptSeed(_runSeed, level, ++_attempts[level]);
  ++_rolls;
  rs::Random::Shared().Seed(_seed);
}

}  // namespace game
