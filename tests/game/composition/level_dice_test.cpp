// A seeded run's dice: every attempt at a level starts the shared generator from its own seed,
// so what one level draws does not change the draws of the levels after it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/composition/game_scenes.h"
#include "game/composition/shipped_game.h"
#include "game/flow/levels/level_dice.h"
#include "platform/random/random.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<uint32_t> Draws(int count) {
  std::vector<uint32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(rs::Random::Shared().NextBits());
  return draws;
}

// A run of the shipped game (seed 3 unless unseeded) that plays Level_01 drawing `level1Draws`
// numbers, as its content asks, then Level_02 `level2Attempts` times: the draws each attempt at
// Level_02 begins with.
std::vector<std::vector<uint32_t>> Level2Draws(int level1Draws, int level2Attempts = 1, bool seeded = true) {
  test::ShippedGame game;
  const auto dice = seeded ? std::make_shared<LevelDice>(3) : nullptr;
  RegisterGameScenes(game.world, game.assets, dice);
  game.assets.gameData.currentLevel = 0;
  game.world.LoadScene("Level_01");
  game.world.Frame(kFrame);
  Draws(level1Draws);
  game.assets.gameData.currentLevel = 1;  // saved, as a won level is: each level scene reads the save
  game.assets.gameData.Save();
  std::vector<std::vector<uint32_t>> attempts;
  for (int i = 0; i < level2Attempts; ++i) {
    game.world.LoadScene("Level_02");
    attempts.push_back(Draws(4));
    game.world.Frame(kFrame);
  }
  return attempts;
}

TEST(LevelDice, ALevelDrawsTheSameWhateverTheLevelBeforeItDrew) {
  EXPECT_EQ(Level2Draws(3), Level2Draws(40));
  // Unseeded play keeps its one stream: there, what level 1 drew shifts level 2.
  EXPECT_NE(Level2Draws(3, 1, false), Level2Draws(40, 1, false));
}

TEST(LevelDice, EveryAttemptLevelAndRunSeedRollsItsOwnDice) {
  const std::vector<std::vector<uint32_t>> tries = Level2Draws(3, 2);
  EXPECT_NE(tries[0], tries[1]);  // a retry is not a replay of the failed attempt

  EXPECT_EQ(LevelDice::AttemptSeed(3, 1, 1), LevelDice::AttemptSeed(3, 1, 1));
  EXPECT_NE(LevelDice::AttemptSeed(3, 1, 1), LevelDice::AttemptSeed(3, 2, 1));
  EXPECT_NE(LevelDice::AttemptSeed(3, 1, 1), LevelDice::AttemptSeed(3, 1, 2));
  EXPECT_NE(LevelDice::AttemptSeed(3, 1, 1), LevelDice::AttemptSeed(4, 1, 1));
  EXPECT_NE(LevelDice::AttemptSeed(3, 1, 2), LevelDice::AttemptSeed(3, 2, 1));
}

}  // namespace
}  // namespace game
