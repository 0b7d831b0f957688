// The game flow around the upgrade screen, in a level scene built from a level file: the
// level-end forced upgrade, the evolve stage and the new-upgrade announcement.
#include <gtest/gtest.h>

#include <string>

#include "game/composition/level_lifetime_scope.h"
#include "game/composition/shipped_game.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/base_stage.h"
#include "game/flow/stages/evolve_stage.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/tween/tween_system.h"

namespace game {
namespace {

// Plays the upgrade screen's part in a level inside a scene loaded from level data. UpgradeFlow
// looks up the signal hub, panel and upgrade manager once, and its helpers set the purse and buy
// muzzle levels. The tests start the forced upgrade, an evolve or a stage success, then step
// real-time frames and check the panel, the completion callback and the announcements. The last
// test reloads the scene, so there the hub and panel are looked up again for each attempt.
constexpr float kFrame = 1.0f / 60.0f;

// The evolve stage comes first, so StartLevel begins with it, and the fight is stage 1, where the
// evolve test expects the level to move on to.
constexpr const char* kLevel = R"({
  "environment": {"floor": {"center": [0, 0, -20], "size": [20, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "evolve"}, {"kind": "fight"}]
})";

struct UpgradeFlow : ::testing::Test, test::ShippedGame {
  GameSignals* signals = nullptr;
  WeaponUpgradePanel* panel = nullptr;
  UpgradeManager* upgrades = nullptr;
  int announcements = 0;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Load(kLevel));
    world.Frame(kFrame);
    signals = world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>();
    // The argument makes the search take in inactive objects, which is needed because the panel is
    // closed at this point.
    panel = world.FindComponent<WeaponUpgradePanel>(true);
    upgrades = world.FindComponent<UpgradeManager>();
    ASSERT_TRUE(signals && panel && upgrades);
    signals->OnNewUpgradeAvailable.Subscribe(this, this, [this] { ++announcements; });
  }

  // The count is rounded to whole frames, so 0.45 s is 27 frames and 0.1 s is 6. Waits that
  // straddle a deadline need at least a frame of room on both sides.
  void Run(float realSeconds) {
    for (int i = 0, n = static_cast<int>(realSeconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
  bool PanelOpen() const { return panel->Object().ActiveSelf(); }
  // A panel without a hint text counts as showing none.
  bool HintShown() const { return panel->hintText && panel->hintText->Object().ActiveSelf(); }
  // Read afresh on every call, since an evolve changes the weapon and a reload replaces the
  // controller.
  WeaponKey Gun() const { return world.FindComponent<PlayerGunController>()->currentWeapon->weaponKey; }
  // Money for exactly the next muzzle level.
  void AffordOneMuzzle() {
    // The price comes back through remaining and replaces the purse instead of adding to it. Part
    // payments already made lower it, and a value of zero stops the helper because there would be
    // nothing to buy.
    int32_t remaining = 0;
    upgrades->GetWeaponUpgradeProgress(Gun(), WeaponPartType::MUZZLE, remaining);
    ASSERT_GT(remaining, 0);
    assets.gameData.currency = remaining;
  }
  // Pays in repeated calls until the part is fully paid, then raises its level as a separate step.
  // The assertion that each unfinished call spent something keeps the loop from running forever
  // when the purse runs dry.
  void BuyMuzzle() {
    float progress = 0.0f;
    bool spent = false;
    while (!upgrades->SpendMoneyToWeapon(Gun(), WeaponPartType::MUZZLE, progress, spent)) ASSERT_TRUE(spent);
    ASSERT_TRUE(upgrades->UpgradeWeaponPart(Gun(), WeaponPartType::MUZZLE));
  }
};

TEST_F(UpgradeFlow, ALevelWonWithNothingAffordableIsReportedWonInTheSameFrame) {
  assets.gameData.currency = 0;
  int completions = 0;
  world.FindComponent<LevelEndForceUpgradeManager>()->StartForceUpgradeRoutine([&] { ++completions; });
  // Checked before any frame is stepped, so the callback has to run inside
  // StartForceUpgradeRoutine when there is nothing to buy.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(world.FindComponent<ModeSwitchButton>() != nullptr) << "the mode switch stays";
}

TEST_F(UpgradeFlow, TheForcedUpgradeOpensWithItsHintAndClosesOnceNothingIsLeftToBuy) {
  AffordOneMuzzle();
  int completions = 0;
  world.FindComponent<LevelEndForceUpgradeManager>()->StartForceUpgradeRoutine([&] { ++completions; });
  // This search skips inactive objects, so null means hidden here, not destroyed.
  EXPECT_EQ(world.FindComponent<ModeSwitchButton>(), nullptr) << "the mode switch is hidden";
  // 27 frames end before the half second and 6 more reach 0.55 s, which brackets the opening.
  Run(0.45f);
  EXPECT_FALSE(PanelOpen());
  Run(0.1f);
  ASSERT_TRUE(PanelOpen()) << "half a second after the last stage";
  EXPECT_TRUE(HintShown());
  Run(3.0f);
  EXPECT_TRUE(PanelOpen()) << "open while something is affordable";
  BuyMuzzle();
  // 1.2 s and then 1.3 s lie on either side of the 1.25 s closing delay. The hint is already gone
  // at the first check while the panel is still open.
  Run(1.2f);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(PanelOpen());
  Run(0.1f);
  EXPECT_FALSE(PanelOpen()) << "1.25 s of real time after the last purchase";
  Run(0.45f);
  // Closing the panel does not report completion at once. The callback is still outstanding 1.75 s
  // after the purchase and has run by 1.85 s.
  EXPECT_EQ(completions, 0);
  Run(0.1f);
  EXPECT_EQ(completions, 1);
  Run(2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(UpgradeFlow, TheForcedUpgradeEndsWhenEveryPartIsCompleteWithMoneyLeft) {
  for (WeaponPartType type : kUpgradeableParts) assets.gameData.SetCurrentWeaponLevel(type, kMaxPartLevel);
  // Has to follow the loop, which would otherwise raise the muzzle back to the maximum. One
  // purchase then completes the weapon.
  assets.gameData.SetCurrentWeaponLevel(WeaponPartType::MUZZLE, kMaxPartLevel - 1);
  AffordOneMuzzle();
  // The surplus leaves money in the purse after the purchase, so the screen can't be closing for
  // lack of funds.
  assets.gameData.currency += 500;
  int completions = 0;
  world.FindComponent<LevelEndForceUpgradeManager>()->StartForceUpgradeRoutine([&] { ++completions; });
  Run(0.6f);
  ASSERT_TRUE(PanelOpen());
  BuyMuzzle();
  EXPECT_TRUE(upgrades->IsAllWeaponUpgradesComplete());
  EXPECT_GT(assets.gameData.currency, 0);
  Run(1.9f);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(completions, 1);
}

TEST_F(UpgradeFlow, AnEvolveStageWhoseScreenClosesDuringTheAnimationPauseSucceedsWhenThePauseIsOver) {
  std::vector<std::string> journal;
  signals->OnStageStarted.Subscribe(this, this, [&](const StageEntities* list) {
    journal.push_back(list ? "stage with a list" : "stage without a list");
  });
  signals->OnStageSucceed.Subscribe(this, this, [&] { journal.push_back("stage succeed"); });
  signals->StartLevel.Raise();
  EXPECT_EQ(journal, std::vector<std::string>{"stage without a list"});
  EXPECT_EQ(panel->openingMode(), UpgradeScreenMode::EvolveOnly);

  panel->Object().SetActive(true);
  EXPECT_TRUE(panel->isEvolveMode());
  Run(2.0f);
  // Switching the gun starts the 7 s pause. The 1.0 s before closing and the 5.9 s after it make
  // 6.9 s, still inside, and another 0.15 s gives 7.05 s. The 2.0 s before the switch do not
  // count.
  world.FindComponent<PlayerGunController>()->SwitchGunUsingData();  // the evolve's weapon change
  EXPECT_EQ(panel->openingMode(), UpgradeScreenMode::Parts);
  Run(1.0f);
  panel->Object().SetActive(false);
  Run(5.9f);
  EXPECT_EQ(journal.size(), 1u) << "the 7 s pause on the real clock is not over";
  Run(0.15f);
  // At least two entries, not exactly two, since the next stage may already have added its own
  // start by now.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[1], "stage succeed");
  const BaseStage* next = world.FindComponent<LevelRoot>()->GetStage(1);
  EXPECT_TRUE(next && next->hasStageActivated) << "the level moves on";
}

TEST_F(UpgradeFlow, ClosingTheScreenAnnouncesANewUpgradeOnlyWhenOneIsAffordable) {
  Run(0.6f);  // the first check is half a second in
  assets.gameData.currency = 0;
  // The check during the first 0.6 s may have announced something, so counting restarts here.
  announcements = 0;
  panel->Object().SetActive(true);
  // Opened and closed without a frame between, so the announcement has to be raised by the closing
  // itself.
  panel->Object().SetActive(false);
  EXPECT_EQ(announcements, 0);
  AffordOneMuzzle();
  panel->Object().SetActive(true);
  panel->Object().SetActive(false);
  EXPECT_EQ(announcements, 1);
}

TEST_F(UpgradeFlow, AWonStageAnnouncesANewUpgradeOnlyWhenOneIsAffordable) {
  Run(0.6f);  // the first check is half a second in
  assets.gameData.currency = 0;
  announcements = 0;
  // The signal is raised by hand and no stage is actually won, which tests the reaction to it
  // apart from the stage flow.
  signals->OnStageSucceed.Raise();
  EXPECT_EQ(announcements, 0);
  AffordOneMuzzle();
  signals->OnStageSucceed.Raise();
  EXPECT_EQ(announcements, 1);
}

// A level lost after its evolve is played again from the save of the last won level: the pistol,
// the money held then and no evolve price fixed. So the replay evolves the pistol into the
// shotgun again (not the shotgun into the rifle), fixing the price anew, and of the two
// payments only the replay's counts.
TEST_F(UpgradeFlow, ALevelLostAfterItsEvolveIsReplayedFromThePistolAndPaysForTheEvolveOnce) {
  // The try-again button loads the level list's scene for the current level.
  ASSERT_TRUE(test::AddLevelScene(world, assets, kLevel, "Level_01"));
  // The evolve later takes these 40 down to 0, so seeing 40 again after the retry shows that the
  // saved purse was restored.
  assets.gameData.currency = 40;
  ASSERT_TRUE(assets.gameData.Save());  // as the last won level left it
  std::vector<WeaponKey> unlocks;
  GameSignals* hub = nullptr;

  auto evolve = [&](const char* attempt) {
    // Fetched for each attempt because the try-again button loads a new scene with its own
    // container, and a hub kept from the first one would not reach it.
    hub = world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>();
    hub->OnPlayerWeaponEvolved.Subscribe(this, this, [&unlocks](WeaponKey key) { unlocks.push_back(key); });
    hub->StartLevel.Raise();
    WeaponUpgradePanel* screen = world.FindComponent<WeaponUpgradePanel>(true);
    screen->Object().SetActive(true);
    ASSERT_TRUE(screen->isEvolveMode()) << attempt;
    // The button is pressed and not released, so the hold goes on while frames are stepped. The
    // loop ends as soon as the weapon changes, or after 600 frames, which is 10 s.
    screen->GetEvolveSlot()->holdButton->OnPointerDown({});
    for (int frame = 0; frame < 600 && assets.gameData.currentWeapon == 0; ++frame) world.Frame(kFrame);
    ASSERT_EQ(assets.gameData.currentWeapon, 1) << attempt << ": the hold evolved the pistol";
    EXPECT_EQ(assets.gameData.currency, 0) << attempt << ": the price is the whole purse";
    Run(1.0f);
  };

  evolve("first try");
  // A fatal assertion inside the lambda only returns from the lambda, so the test has to check for
  // it here before going on.
  ASSERT_FALSE(HasFatalFailure());
  hub->OnLevelFailed.Raise();
  // Clicked in a frame, as the fail panel's button is: the new scene loads once the frame ends.
  world.System<rs::tween::TweenSystem>().DelayedCall(
      0.0f, [hub] { hub->OnTryAgainClick.Raise(); }, {}, rs::tween::TweenClock::Real);
  // The first frame runs the delayed click, and the scene is replaced when it ends. The other two
  // give the new scene time to start before it is inspected.
  world.Frame(kFrame);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(assets.gameData.currentWeapon, 0) << "back to the pistol";
  EXPECT_EQ(assets.gameData.currency, 40) << "the money of the last won level";
  EXPECT_EQ(assets.gameData.tempEvolvePrice, 0) << "no price fixed";
  EXPECT_EQ(assets.gameData.purchaseEvolveProgress, 0);
  EXPECT_EQ(Gun(), WeaponKey::DESERT_EAGLE);

  evolve("replay");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Gun(), WeaponKey::SHOTGUN) << "not the rifle";
  EXPECT_EQ(unlocks, (std::vector<WeaponKey>{WeaponKey::SHOTGUN, WeaponKey::SHOTGUN}))
      << "each evolve the player made is announced, the dropped one too";
}

}  // namespace
}  // namespace game
