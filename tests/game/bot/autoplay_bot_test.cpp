// The bot playing level scenes through the pointer: the start prompt, shots at the head, the
// pace of its taps against the weapon's cooldown and reload, and the buttons of the result
// panels and the error screen.
#include "game/bot/autoplay_bot.h"

#include "bot_level.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/world/target/enemy.h"
#include "support/wait.h"

namespace game::test {
namespace {

// The high health is there to keep the enemy standing through a run, so the bot still has
// something to shoot at.
const std::string kToughEnemy = R"({"template": "Enemy", "position": [0, 0, -14], "yaw": 180, "maxHealth": 1000})";

// The two runs bracket the bot's delay: nothing at 0.3 s, exactly one start by 0.7 s.
TEST(AutoplayBot, TapsTheStartPromptOnceArmedAfterAMomentToNoticeIt) {
  BotLevel level;
  level.Load(BotLevelText(kToughEnemy));
  int starts = 0;
  level.Signals().StartLevel.Subscribe(&level, &starts, [&starts] { ++starts; });
  level.Play();
  level.Run(0.3f);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(level.presses.empty()) << "no shot before the level has started";
  auto* prompt = level.world.FindComponent<TapToPlayPanel>();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(prompt->hasStartComplete());
  // Copied before the tap, so the comparison below does not depend on the prompt once the level
  // has started.
  const glm::vec2 hint(prompt->crossHair->Position());

  level.Run(0.4f);
  EXPECT_EQ(starts, 1);
  ASSERT_FALSE(level.presses.empty());
  EXPECT_GE(level.presses[0].time, level.tuning.reactionSeconds);
  EXPECT_NEAR(level.presses[0].at.x, hint.x, 0.01f) << "on the hint over the first enemy";
  EXPECT_NEAR(level.presses[0].at.y, hint.y, 0.01f);
}

// The enemy's own helmet reference is the measure: set after loading, gone after 1.6 s, a time
// that also covers the tap on the start prompt.
TEST(AutoplayBot, ItsFirstShotsKnockTheHelmetOffTheHead) {
  BotLevel level;
  level.Load(BotLevelText(R"({"template": "EnemyHelmet", "position": [0, 0, -9], "yaw": 180, "maxHealth": 1000})"));
  auto* enemy = level.world.FindComponent<Enemy>();
  ASSERT_TRUE(enemy->helmet);
  level.Play();
  level.Run(1.6f);
  EXPECT_GE(level.bot->shotCount(), 1);
  EXPECT_FALSE(enemy->helmet) << "the helmet takes the first hit on the head";
}

TEST(AutoplayBot, TapsAFewTimesASecondAndEveryTapFires) {
  BotLevel level;
  level.Load(BotLevelText(kToughEnemy));
  int fired = 0;
  level.Signals().OnPlayerWeaponFired.Subscribe(&level, &fired, [&fired] { ++fired; });
  level.Play();
  level.Run(6.0f);

  // Twelve presses in 6 s is two a second on average, with the wait at the prompt and any reload
  // included.
  ASSERT_GE(level.presses.size(), 12u);
  EXPECT_EQ(level.heldFramesInARow, 1) << "each press is released on the next frame";
  // The tap on the start prompt is among the presses, so the counts match only if that one fires
  // too.
  EXPECT_EQ(fired, static_cast<int>(level.presses.size())) << "no tap is lost to the cooldown or a reload";
  double longestGap = 0.0;
  for (size_t i = 1; i < level.presses.size(); ++i) {
    const double gap = level.presses[i].time - level.presses[i - 1].time;
    // The small tolerance absorbs rounding in the difference of two times.
    EXPECT_GE(gap, level.tuning.tapIntervalMin - 1e-6);
    longestGap = std::max(longestGap, gap);
  }
  for (const Press& press : level.presses) EXPECT_FALSE(press.reloading);
  const WeaponRoot* weapon = level.Weapon();
  ASSERT_NE(weapon, nullptr);
  // This needs a magazine emptied within the run; with no reload, the longest gap would be just a
  // pause between taps.
  EXPECT_GE(longestGap, weapon->weaponStats.reloadTime) << "it waits out the reload after a magazine";
}

TEST(AutoplayBot, HoldsItsFireWhileTheGameIsPausedAndShootsAgainAfter) {
  BotLevel level;
  level.Load(BotLevelText(kToughEnemy));
  level.Play();
  level.Run(3.0f);
  ASSERT_FALSE(level.presses.empty());
  // Paused once the cooldown since the last shot is over and the gun is loaded, so nothing but
  // the pause holds the bot back.
  const float cooldown = level.Weapon()->weaponStats.fireCooldown;
  // The last press is looked up afresh at each step, so a shot fired meanwhile restarts the wait.
  // The cooldown is measured in game time, the clock that the pause below stops.
  ASSERT_TRUE(rs::testing::StepUntil(
      [&] {
        return level.world.GetClock().GameTime() >= level.presses.back().gameTime + cooldown &&
               !level.Weapon()->isReloading();
      },
      240, [&] { level.Run(kFrame); }, "a loaded gun out of its cooldown"));
  // Counted after the wait, since the bot may have fired during it.
  const size_t before = level.presses.size();
  level.world.GetClock().SetTimeScale(0.0f);
  level.Run(2.0f);
  EXPECT_EQ(level.presses.size(), before) << "a shot while the game is paused";
  level.world.GetClock().SetTimeScale(1.0f);
  level.Run(1.0f);
  EXPECT_GT(level.presses.size(), before);
}

// Each case pairs the signal that brings up a panel with the one its button raises. The test
// raises the first itself, so no level has to be won or lost.
TEST(AutoplayBot, PressesTheResultPanelsButtonOnceItNoticesIt) {
  struct Case {
    const char* name;
    rs::Event<> GameSignals::*shown;
    rs::Event<> GameSignals::*clicked;
  };
  const Case cases[] = {
      {"success: next", &GameSignals::OnLevelSucceed, &GameSignals::OnNextLevelClick},
      {"fail: try again", &GameSignals::OnLevelFailed, &GameSignals::OnTryAgainClick},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotLevel level;
    level.Load(BotLevelText(kToughEnemy));
    int clicks = 0;
    (level.Signals().*c.clicked).Subscribe(&level, &clicks, [&clicks] { ++clicks; });
    level.Play();
    // This second lets the bot get past the start prompt before the panel appears.
    level.Run(1.0f);
    (level.Signals().*c.shown).Raise();
    level.Run(0.4f);
    EXPECT_EQ(clicks, 0) << "not before it has noticed the panel";
    // By now 0.8 s have passed since the signal; exactly one click also rules out a second press
    // on the same panel.
    level.Run(0.4f);
    EXPECT_EQ(clicks, 1);
  }
}

// A level naming the template "Dragon" brings up the error panel at loading. No click is counted
// here: the press shows in the active scene having become Boot.
TEST(AutoplayBot, PressesTheErrorScreensButtonBackToTheBootScene) {
  BotLevel level;
  level.Load(BotLevelText(R"({"template": "Dragon", "position": [0, 0, -10]})"));
  ASSERT_NE(level.world.FindObject("ErrorPanel"), nullptr);
  level.Play();
  level.Run(1.0f);
  EXPECT_EQ(level.world.ActiveSceneName(), "Boot");
}

}  // namespace
}  // namespace game::test
