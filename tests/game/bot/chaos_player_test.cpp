// The chaos player in a level scene: a careless player's presses, the same for the same seed;
// the level still won through them; the long spells of doing nothing that let the enemies win;
// and the result panels' buttons hammered the moment they show.
#include "game/bot/chaos_player.h"

#include "bot_level.h"

namespace game::test {
namespace {

const std::string kThreeEnemies = R"({"template": "Enemy", "position": [-2, 0, -14], "yaw": 180},
  {"template": "Enemy", "position": [0, 0, -16], "yaw": 180},
  {"template": "Enemy", "position": [2, 0, -14], "yaw": 180})";

// A level with the chaos player at the pointer; every press is noted with its time, place and
// how many frames it was held.
struct ChaosLevel : BotLevel {
  struct Held {
    double time = 0.0;
    glm::vec2 at{0.0f};
    int frames = 0;
  };
  std::unique_ptr<ChaosPlayer> player;
  std::vector<Held> held;

  void PlayChaos(uint32_t seed, const ChaosTuning& chaos = {}) {
    player = std::make_unique<ChaosPlayer>(world, seed, tuning, chaos);
    world.FindSystem<rs::input::InputSystem>()->SetSource(
        std::make_shared<rs::input::BotInputSource>([this](const rs::input::PollContext& context) {
          const rs::input::BotPointer pointer = player->Think(context);
          if (pointer.held && (held.empty() || !_down)) held.push_back({context.realTime, pointer.position, 0});
          if (pointer.held) ++held.back().frames;
          _down = pointer.held;
          return pointer;
        }));
  }

 private:
  bool _down = false;
};

// The bot's own draws made the same for every seed (a fixed tap pace, no scatter), so that what
// changes with the seed is the chaos alone.
std::vector<ChaosLevel::Held> PressesOf(uint32_t seed, float seconds) {
  ChaosLevel level;
  level.tuning.tapIntervalMin = level.tuning.tapIntervalMax = 0.3f;
  level.tuning.aimJitterPixels = 0.0f;
  level.Load(BotLevelText(kThreeEnemies));
  level.PlayChaos(seed);
  level.Run(seconds);
  return level.held;
}

bool Same(const std::vector<ChaosLevel::Held>& a, const std::vector<ChaosLevel::Held>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].time != b[i].time || a[i].at != b[i].at || a[i].frames != b[i].frames) return false;
  return true;
}

TEST(ChaosPlayer, TheSameSeedPlaysTheSameAndAnotherSeedOtherwise) {
  const std::vector<ChaosLevel::Held> first = PressesOf(3, 20.0f);
  ASSERT_GT(first.size(), 10u);
  EXPECT_TRUE(Same(first, PressesOf(3, 20.0f)));
  EXPECT_FALSE(Same(first, PressesOf(4, 20.0f)));
}

// Through careless taps, holds and the screen opened at random, the bot still wins the fight.
TEST(ChaosPlayer, DoesCarelessThingsAndStillWinsTheLevel) {
  ChaosTuning chaos;
  chaos.giveUpChance = 0.0f;
  ChaosLevel level;
  level.Load(BotLevelText(kThreeEnemies));
  int won = 0, failed = 0, screenOpened = 0;
  level.Signals().OnLevelSucceed.Subscribe(&level, &won, [&won] { ++won; });
  level.Signals().OnLevelFailed.Subscribe(&level, &failed, [&failed] { ++failed; });
  level.Signals().OnWeaponUpgradePanelVisibile.Subscribe(&level, &screenOpened, [&screenOpened] { ++screenOpened; });
  level.PlayChaos(5, chaos);
  level.Run(60.0f);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_GE(level.player->actCount(), 5);
  EXPECT_GE(screenOpened, 1) << "it opens the upgrade screen now and then";
  const auto longest = std::max_element(level.held.begin(), level.held.end(),
                                        [](const auto& a, const auto& b) { return a.frames < b.frames; });
  ASSERT_NE(longest, level.held.end());
  EXPECT_GT(longest->frames, 6) << "some presses are holds";
}

// Put down for good once the fight is on, the phone lets the enemies win; TRY AGAIN is then
// pressed at once and again, without the bot's moment to notice it.
TEST(ChaosPlayer, GivesUpSoTheEnemiesWinThenHammersTryAgain) {
  ChaosTuning chaos;
  chaos.giveUpChance = 1.0f;
  chaos.giveUpAfterSecondsMin = chaos.giveUpAfterSecondsMax = 0.0f;
  chaos.giveUpSecondsMin = chaos.giveUpSecondsMax = 600.0f;
  chaos.momentActChance = 1.0f;
  chaos.meanSecondsBetweenActs = 1000.0f;
  ChaosLevel level;
  level.Load(BotLevelText(kThreeEnemies));
  int failed = 0, tryAgain = 0;
  level.Signals().OnLevelFailed.Subscribe(&level, &failed, [&failed] { ++failed; });
  level.Signals().OnTryAgainClick.Subscribe(&level, &tryAgain, [&tryAgain] { ++tryAgain; });
  level.PlayChaos(2, chaos);
  for (int i = 0; i < 180 * 60 && failed == 0; ++i) level.Run(kFrame);
  ASSERT_EQ(failed, 1) << "the enemies won";
  const double lostAt = level.Now();
  for (int i = 0; i < 30 && tryAgain == 0; ++i) level.Run(kFrame);
  EXPECT_EQ(tryAgain, 1);
  EXPECT_LT(level.Now() - lostAt, level.tuning.reactionSeconds) << "at once, not after the bot's reaction time";
}

}  // namespace
}  // namespace game::test
