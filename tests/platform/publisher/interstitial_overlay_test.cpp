/*
 * Runs the interstitial overlay in a world with input and UI systems and checks when an advert
 * shown through AdManager calls its closed callback. A test creates the overlay, shows an advert
 * and steps 60 Hz frames, while scripted taps arrive at set times. AdManager is one shared
 * instance, so TearDown detaches the view and turns test adverts off before the world goes.
 */
#include "platform/publisher/interstitial_overlay.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Overlay : ::testing::Test {
  rs::World world;
  std::shared_ptr<rs::input::ScriptedInputSource> script = std::make_shared<rs::input::ScriptedInputSource>();
  void SetUp() override {
    world.AddSystem<rs::input::InputSystem>(script);
    world.AddSystem<rs::ui::UiSystem>(world);
    Corvale::AdManager::Instance().SetTestAdsEnabled(true);
  }
  void TearDown() override {
    Corvale::AdManager::Instance().SetInterstitialView(nullptr);
    Corvale::AdManager::Instance().SetTestAdsEnabled(false);
  }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(Overlay, TheCloseButtonTakesAPressOnlyAfterTwoSecondsOfRealTime) {
  Corvale::InterstitialOverlay::Create(world, false);
  world.GetClock().SetTimeScale(0.1f);  // the upgrade screen's slow motion does not stretch it
  int closed = 0;
  Run(0.1f);
  Corvale::AdManager::Instance().ShowInterstitialAd("3004", [&] { ++closed; });
  const glm::vec2 closeButton{540 + 340, 960 + 560};  // top right of the card
  // The advert appears at 0.1 s, so the taps come 1.0 s and 2.2 s after it, one on each side of
  // the delay. The runs end at 1.6 s and 2.6 s, each just past one tap.
  script->Tap(0.1 + 1.0, closeButton).Tap(0.1 + 2.2, closeButton);
  Run(1.5f);
  EXPECT_EQ(closed, 0);  // the early press did nothing
  Run(1.0f);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Corvale::AdManager::Instance().IsInterstitialAvailable());
}

TEST_F(Overlay, HeadlessTheAdvertClosesItselfAfterTheDelay) {
  Corvale::InterstitialOverlay::Create(world, true);
  int closed = 0;
  Corvale::AdManager::Instance().ShowInterstitialAd("3004", [&] { ++closed; });
  Run(1.9f);
  EXPECT_EQ(closed, 0);
  Run(0.2f);
  EXPECT_EQ(closed, 1);
}

}  // namespace
