#include "platform/publisher/ad_manager.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace {

// Holds the close of the advert on screen so the test decides when the player closes it.
struct FakeView : Corvale::IInterstitialView {
  std::function<void()> close;
  std::string source;
  void Show(std::string_view s, std::function<void()> c) override {
    source = s;
    close = std::move(c);
  }
};

struct Ads : ::testing::Test {
  FakeView view;
  Corvale::AdManager& ads = Corvale::AdManager::Instance();
  void SetUp() override {
    ads.SetInterstitialView(&view);
    ads.SetTestAdsEnabled(true);
  }
  void TearDown() override {
    if (view.close) view.close();
    ads.SetInterstitialView(nullptr);
    ads.SetTestAdsEnabled(false);
  }
};

// As an ad network with no fill: nothing to show until QA turns test adverts on.
TEST_F(Ads, WithoutTestAdvertsThereIsNoFillAndTheGameGoesOnAtOnce) {
  ads.SetTestAdsEnabled(false);
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  int closed = 0;
  ads.ShowInterstitialAd("3004", [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(view.source.empty()) << "nothing was put on screen";
  ads.SetTestAdsEnabled(true);
  EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(Ads, TheClosedCallbackRunsOnceWhenThePlayerClosesTheAdvert) {
  ASSERT_TRUE(ads.IsInterstitialAvailable());
  int closed = 0;
  ads.ShowInterstitialAd("3004", [&] { ++closed; });
  EXPECT_EQ(view.source, "3004");
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  EXPECT_EQ(closed, 0);
  view.close();
  view.close();  // a second tap on the close button
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(Ads, WithoutAnAvailableAdvertTheCallbackRunsAtOnce) {
  rs::log::Capture capture;
  ads.ShowInterstitialAd("1001", [] {});
  int second = 0;
  ads.ShowInterstitialAd("1002", [&] { ++second; });  // one is already on screen
  EXPECT_EQ(second, 1);
  EXPECT_EQ(view.source, "1001");

  ads.SetInterstitialView(nullptr);
  int detached = 0;
  view.close();
  ads.ShowInterstitialAd("1003", [&] { ++detached; });
  EXPECT_EQ(detached, 1);
  EXPECT_TRUE(capture.Contains("no interstitial available"));
}

}  // namespace
