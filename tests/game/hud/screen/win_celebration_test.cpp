// The success panel's celebration: the card punches in, confetti bursts, and the money earned in
// the level flies from its "+N" into the counter, which counts it up coin by coin.
#include "game/hud/panels/coins_earned_label.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/screen/hud.h"
#include "hud_fixture.h"

namespace game::test {
namespace {

// Starts from a balance of 40 and counts feedback by kind: each comparison adds 0 or 1, so other
// kinds leave both counters alone. The subscription is in place before a test raises the win.
struct WinHud : HudScene {
  WinHud() {
    gameData.currency = 40;
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    signals->OnFeedbackShown.Subscribe(this, &shown, [this](FeedbackKind kind) {
      celebrations += kind == FeedbackKind::WinCelebration;
      ticks += kind == FeedbackKind::CoinTick;
    });
    Step();
  }
  std::string Counter() { return hud.currency->_currencyText->text; }
  // Asks for active in the hierarchy, so a flyer that is itself on but sits under a switched-off
  // parent is not counted.
  int Visible(const std::vector<SuccessPanel::Flyer>& flyers) {
    int count = 0;
    for (const SuccessPanel::Flyer& f : flyers) count += f.transform->Object().ActiveInHierarchy();
    return count;
  }

  HudPieces hud;
  int shown = 0, celebrations = 0, ticks = 0;
};

TEST(WinCelebration, TheEarnedMoneyFliesIntoTheCounterCoinByCoin) {
  struct Case {
    int earned;
    int flights;  // coin icons, at most the pool's
  };
  // No money means no flight, 3 fly as three icons, and 125 is shared among 8, so one icon may
  // carry many coins.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{125, 8}}) {
    WinHud s;
    // The balance is raised before the win, as earnings are during play, and the counter shows it
    // at once: 165 for the last case. Only the win signal takes the display back to 40, so the
    // check below cannot pass on a counter that never moved.
    s.gameData.currency += c.earned;
    s.Step();
    const std::string balance = std::to_string(40 + c.earned);
    ASSERT_EQ(s.Counter(), balance);
    s.signals->OnLevelSucceed.Raise();
    s.Step();
    SuccessPanel& panel = *s.hud.success.Get();
    EXPECT_EQ(s.celebrations, 1) << c.earned;
    EXPECT_EQ(s.Visible(panel.confetti), static_cast<int>(panel.confetti.size())) << c.earned;
    EXPECT_GT(panel.card->LocalScale().x, 1.0f) << "the card punches in";
    ASSERT_TRUE(panel.cardShadow);
    EXPECT_EQ(panel.cardShadow->LocalScale(), panel.card->LocalScale()) << "its shadow with it";
    EXPECT_EQ(s.Counter(), "40") << "the counter waits for the coins (" << c.earned << ")";

    // Half a flight after the delay, the first icon is midway. The next run adds a whole flight
    // plus one leave interval per icon, which also covers the last of 8, leaving seven intervals
    // after the first.
    s.Run(panel.tuning.coinFlightDelay + 0.5f * panel.tuning.coinFlightSeconds);
    EXPECT_EQ(s.Visible(panel.coins) > 0, c.flights > 0) << "coins in the air (" << c.earned << ")";
    s.Run(panel.tuning.coinFlightSeconds + static_cast<float>(c.flights) * panel.tuning.coinLeaveInterval);
    EXPECT_EQ(s.Counter(), balance) << "every coin handed over (" << c.earned << ")";
    // Ticks follow the icons and not the amount: 125 earned gives 8 ticks.
    EXPECT_EQ(s.ticks, c.flights) << "a tick a coin";
    EXPECT_EQ(s.Visible(panel.coins), 0);
    EXPECT_FLOAT_EQ(panel.card->LocalScale().x, 1.0f);
    s.Run(panel.tuning.confettiSeconds);
    EXPECT_EQ(s.Visible(panel.confetti), 0) << "the confetti is gone";
  }
}

}  // namespace
}  // namespace game::test
