// The money counter answering every coin that lands on it: a tick a step higher along a
// stream, back to the bottom after a pause, a bump in size, and money held back for a
// celebration to hand over coin by coin.
#include "game/content/sound/sound_library.h"
#include "game/content/sound/sound_names.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/screen/hud.h"
#include "hud_fixture.h"
#include "platform/audio/audio_system.h"

namespace game::test {
namespace {

struct CounterHud : HudScene {
  CounterHud() {
    LoadSounds(world.System<rs::audio::AudioSystem>());
    gameData.currency = 100;
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    signals->OnFeedbackShown.Subscribe(this, &ticks,
                                       [this](FeedbackKind kind) { ticks += kind == FeedbackKind::CoinTick; });
    Step();
  }
  CurrencyPanel& counter() { return *hud.currency.Get(); }
  uint64_t Plays(int step) const {
    return world.FindSystem<rs::audio::AudioSystem>()->PlayCount(PitchStepName(sound::kCoinCollect, step));
  }
  std::string Shown() { return counter()._currencyText->text; }

  HudPieces hud;
  int ticks = 0;
};

TEST(CoinCounter, EachCoinTicksAStepHigherUntilAPauseStartsTheStreamAgain) {
  CounterHud s;
  const CoinFeedbackTuning& tuning = s.counter().tuning;
  const int coins = 14;  // past the top of the shipped ladder
  int top = 0;
  for (int i = 0; i < coins; ++i) {
    s.signals->OnCoinArrived.Raise();
    EXPECT_GE(s.counter().tickStep(), std::min(i, top)) << i;
    top = std::max(top, s.counter().tickStep());
    s.Step();
  }
  EXPECT_EQ(s.ticks, coins) << "one tick per coin";
  EXPECT_GE(top, 8) << "the stream climbs the shipped ladder";
  EXPECT_LT(top, coins - 1) << "and stays on its top rung";
  EXPECT_EQ(s.Plays(0), 1u);
  EXPECT_EQ(s.Plays(1), 1u);
  EXPECT_GT(s.counter().GetTransform().LocalScale().x, 1.0f) << "the counter bumps";

  s.Run(tuning.tickResetSeconds + 0.05f);
  EXPECT_FLOAT_EQ(s.counter().GetTransform().LocalScale().x, 1.0f) << "and settles";
  s.signals->OnCoinArrived.Raise();
  EXPECT_EQ(s.counter().tickStep(), 0) << "after a pause the stream starts low again";
  EXPECT_EQ(s.Plays(0), 2u);
}

TEST(CoinCounter, MoneyHeldBackIsHandedToTheNumberAsCoinsLand) {
  CounterHud s;
  EXPECT_EQ(s.Shown(), "100");
  s.counter().HoldBack(30);
  s.Step();
  EXPECT_EQ(s.Shown(), "70");
  s.counter().Land(10);
  s.Step();
  EXPECT_EQ(s.Shown(), "80");
  s.counter().Land(50);  // more than is left: all of it
  s.Step();
  EXPECT_EQ(s.Shown(), "100");
  EXPECT_EQ(s.ticks, 2);
  s.counter().HoldBack(500);  // never below nothing
  s.Step();
  EXPECT_EQ(s.Shown(), "0");
}

}  // namespace
}  // namespace game::test
