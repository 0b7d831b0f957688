#pragma once
// A seeded run's dice, rolled afresh for every attempt at a level: as a level scene is built the
// game's shared generator starts from a seed made of the run's seed, the level's number and the
// attempt's number, and the bot's generators follow it (they watch `rolls`). So a change to one
// level no longer re-rolls the levels after it; what a player carries over (money, parts) still
// does. Unseeded play keeps its one stream and has no dice.
#include <cstdint>
#include <map>

namespace game {

class LevelDice {
 public:
  // The seed of attempt `attempt` (from 1) at level `level` (as the save counts it).
  static uint32_t AttemptSeed(uint32_t runSeed, int level, int attempt);

  explicit LevelDice(uint32_t runSeed) : _runSeed(runSeed), _seed(runSeed) {}

  // A new attempt at `level` begins: seeds the shared generator with its seed.
  void Roll(int level);

  uint32_t seed() const { return _seed; }    // the current attempt's seed
  uint32_t rolls() const { return _rolls; }  // attempts begun so far

 private:
  uint32_t _runSeed;
  uint32_t _seed;
  uint32_t _rolls = 0;
  std::map<int, int> _attempts;  // per level, attempts begun
};

}  // namespace game
