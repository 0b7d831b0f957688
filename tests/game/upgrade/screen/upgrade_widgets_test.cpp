// The upgrade screen's widgets on their own: the hold button, the flip-book, the haptics
// switch, the progress bubble, the slots and the coin flights.
#include <gtest/gtest.h>

#include "game/composition/runtime_systems.h"
#include "game/content/preferences/haptic_preference.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/ui_sprites_animation.h"
#include "game/upgrade/screen/upgrade_icon.h"
#include "game/upgrade/screen/upgrade_root_ui.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/upgrade_widgets.h"
#include "game/widgets/hud_icons.h"
#include "game/widgets/preference_toggle.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/canvas.h"

namespace game::test {
namespace {

using namespace UI::Upgrade;

// One frame at 60 frames a second. Every wait in this file is a whole number of these steps.
constexpr float kStep = 1.0f / 60.0f;

// Gives each test a world of its own with the runtime systems, the upgrade templates and an empty
// canvas, but no level. The templates must be registered before a test spawns a slot by its
// template name.
struct Widgets : ::testing::Test {
  rs::World world;
  rs::Transform* canvas = nullptr;

  void SetUp() override {
    AddRuntimeSystems(world);
    RegisterUpgradeTemplates(world.Templates());
    rs::SceneObject& object = world.CreateObject("Canvas");
    object.AddComponent<rs::ui::Canvas>();
    canvas = &object.GetTransform();
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame: 0.12 s is 7.2 steps and runs 7, 0.45 s runs 27. Waits
    // chosen close to a limit depend on this.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.Frame(kStep);
  }
};

// The counts run on through the whole test, so each expectation includes the presses before it.
TEST_F(Widgets, AHoldReportsItsPressEveryHeldFrameAndItsReleaseAndEndsWithItsWidget) {
  auto& button = world.CreateObject("Button", canvas).AddComponent<HoldButton>();
  int down = 0, pressing = 0, up = 0;
  button.OnDown.Subscribe(this, &down, [&down] { ++down; });
  button.OnPressing.Subscribe(this, &pressing, [&pressing] { ++pressing; });
  button.OnRelease.Subscribe(this, &up, [&up] { ++up; });
  world.Frame(kStep);

  // OnPressing belongs to frames and not to the pointer events, so a tap that is over before the
  // next frame gives a press and a release but no held frame.
  button.OnPointerDown({});
  button.OnPointerUp({});
  world.Frame(kStep);
  EXPECT_EQ(std::make_tuple(down, pressing, up), std::make_tuple(1, 0, 1)) << "pressed and released between frames";

  button.OnPointerDown({});
  EXPECT_TRUE(button.isPressing());
  for (int i = 0; i < 5; ++i) world.Frame(kStep);
  EXPECT_EQ(pressing, 5);
  button.Object().SetActive(false);  // hidden while held: it can never hear the release
  EXPECT_FALSE(button.isPressing());
  // One release from the tap and one from hiding the button. Listeners can count on a release for
  // a press even when the pointer's own never arrives.
  EXPECT_EQ(up, 2);
  button.Object().SetActive(true);
  world.Frame(kStep);
  EXPECT_EQ(pressing, 5) << "no hold left over once shown again";
}

// Builds a flip-book that is neither looping nor playing. The image is added before the animation,
// and nothing here sets the animation's image reference, so the component has to find it on its
// own object. The callers step a frame before they use it.
UISpritesAnimation& Flipbook(rs::World& world, rs::Transform* parent, int frames, float duration) {
  rs::SceneObject& object = world.CreateObject("Flipbook", parent);
  object.AddComponent<rs::ui::Image>();
  auto& animation = object.AddComponent<UISpritesAnimation>();
  for (int i = 0; i < frames; ++i) animation.sprites.push_back(GameIcons().Get("mode_switch_" + std::to_string(i)));
  animation.duration = duration;
  return animation;
}

TEST_F(Widgets, ASinglePassRunsOnTheRealClockAndHidesItsObjectAfterItsCallback) {
  // At a tenth of the speed, a 0.4 s pass on the game clock would take 4 s and run into the 2 s
  // limit of the loop below.
  world.GetClock().SetTimeScale(0.1f);
  UISpritesAnimation& animation = Flipbook(world, canvas, 4, 0.4f);
  world.Frame(kStep);
  // Cleared so that any sprite the idle animation wrote would show up as a change.
  animation.image->sprite = {};
  const rs::ui::Sprite before = animation.image->sprite;
  Run(0.3f);
  EXPECT_EQ(animation.image->sprite, before) << "neither looping nor playing once: nothing moves";

  bool activeAtCallback = false;
  int calls = 0;
  // The callback holds references to this test's locals, and it must run while the object is still
  // active, before the animation hides it.
  animation.PlayOnce([&] {
    ++calls;
    activeAtCallback = animation.Object().ActiveSelf();
  });
  EXPECT_EQ(animation.image->sprite, animation.sprites[0]) << "the first frame shows at once";
  const double started = world.GetClock().RealTime();
  while (animation.Object().ActiveSelf() && world.GetClock().RealTime() - started < 2.0) world.Frame(kStep);
  const double took = world.GetClock().RealTime() - started;
  // Four steps of tolerance, about 0.07 s, because the end can only be noticed on a whole frame.
  EXPECT_NEAR(took, 0.4, 4 * kStep) << "one pass in its duration of real time at a tenth of the speed";
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(activeAtCallback);
  EXPECT_EQ(animation.image->sprite, animation.sprites[3]);
}

TEST_F(Widgets, TheHapticsSwitchFlipsTheStoredSettingAndTheHaptics) {
  rs::testing::TempFolder folder;
  // A file in a temporary folder starts with nothing stored, which the first checks need, and
  // keeps the flips out of the player's own preferences.
  rs::PreferenceStore& preferences = rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  rs::SceneObject& object = world.CreateObject("HapticButton", canvas);
  auto& button = object.AddComponent<PreferenceToggle>(kHapticsSwitch);
  rs::SceneObject& on = world.CreateObject("On", &object.GetTransform());
  rs::SceneObject& off = world.CreateObject("Off", &object.GetTransform());
  // Both roots are set before the first frame, in which the switch reads the setting and shows one
  // of them.
  button.activeRoot = &on;
  button.disabledRoot = &off;
  world.Frame(kStep);
  rs::Haptics& haptics = *world.FindSystem<rs::Haptics>();
  // A fresh game has haptics on, and the switch says so from the first frame.
  EXPECT_TRUE(haptics.HapticsEnabled()) << "nothing stored reads as on";
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  // The fallback of -1 tells "nothing stored" from a stored 0, so this also proves that the first
  // frame writes the default.
  EXPECT_EQ(preferences.GetInt(kHapticsKey, -1), 1);

  button.OnClick();
  EXPECT_EQ(preferences.GetInt(kHapticsKey, -1), 0);
  EXPECT_FALSE(haptics.HapticsEnabled());
  EXPECT_TRUE(off.ActiveSelf());
  button.OnClick();
  EXPECT_EQ(preferences.GetInt(kHapticsKey, -1), 1);
  EXPECT_TRUE(haptics.HapticsEnabled());
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());

  // Any stored value but 0 is on, and a flip stores 0 or 1.
  for (const int32_t stored : {5, -4, 1}) {
    SCOPED_TRACE(stored);
    preferences.SetInt(kHapticsKey, stored);
    // SetInt goes past the switch, so it is turned off and on again to make it read the new value.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(on.ActiveSelf());
    // With 5 stored the switch is on, so the first flip stores 0 and the second stores 1; the 5
    // does not come back.
    button.OnClick();
    EXPECT_EQ(preferences.GetInt(kHapticsKey, -1), 0);
    button.OnClick();
    EXPECT_EQ(preferences.GetInt(kHapticsKey, -1), 1);
  }
}

TEST(ProgressBubble, ShowsTheWholePercentOfItsFill) {
  // The percent is cut off, not rounded: 0.456 gives 45, and 0.999 gives 99, so "100 %" appears
  // only for a full bar.
  const std::pair<float, const char*> cases[] = {{0.0f, "0 %"}, {0.456f, "45 %"}, {0.999f, "99 %"}, {1.0f, "100 %"}};
  for (const auto& [fill, text] : cases) EXPECT_EQ(ProgressUI::PercentText(fill), text) << fill;
}

TEST(ProgressBubble, ThePointerTurnsItsUpTowardsTheBubble) {
  // Angles are in degrees, with 0 pointing up and positive values turning to the left. Straight
  // down is 180, not -180. Depth is ignored, and a target on the same spot gives 0 where there is
  // no direction to take.
  const std::pair<glm::vec3, float> cases[] = {{{10, 0, 0}, -90.0f},  {{-10, 0, 0}, 90.0f}, {{0, 10, 0}, 0.0f},
                                               {{0, -10, 0}, 180.0f}, {{0, 0, 0}, 0.0f},    {{0, 0, 5}, 0.0f}};
  for (const auto& [target, angle] : cases)
    EXPECT_NEAR(ProgressUI::PointerAngle({0, 0, 0}, target), angle, 1e-3f)
        << target.x << ", " << target.y << ", " << target.z;
  // Only the offset counts: from (5, 5) to (10, 10) is (5, 5), up and to the right, hence -45.
  EXPECT_NEAR(ProgressUI::PointerAngle({5, 5, 0}, {10, 10, 0}), -45.0f, 1e-3f);
}

TEST_F(Widgets, TheBubbleFillsAtOneUnitASecondOfRealTimeAndOpensOnlyAfterItsDelay) {
  world.GetClock().SetTimeScale(0.1f);
  rs::SceneObject* slotObject = world.Spawn(kUpgradeSlotTemplate, canvas);
  ASSERT_NE(slotObject, nullptr);
  ProgressUI& bubble = *slotObject->GetComponent<UpgradeSlotUI>()->progressUI;
  world.Frame(kStep);
  // With true the new value is shown at once, without a frame; with false, as below, the fill runs
  // towards it.
  bubble.UpdateProgress(0.2f, true);
  EXPECT_EQ(bubble.text->text, "20 %");
  bubble.UpdateProgress(0.7f, false);
  // From 0.2 the fill gains 0.45 in 27 frames and stands near 0.65. The next wait adds 4 frames,
  // which takes it past the half second it needs to reach 0.7.
  Run(0.45f);
  EXPECT_LT(bubble.fillImage->fillAmount, 0.7f) << "half a unit takes half a second";
  EXPECT_GT(bubble.fillImage->fillAmount, 0.6f);
  Run(0.07f);
  EXPECT_FLOAT_EQ(bubble.fillImage->fillAmount, 0.7f);
  EXPECT_EQ(bubble.text->text, "70 %");

  // Hidden before the delayed opening: it never opens, but the fill still runs unseen.
  bubble.Show({0, 0, 0});
  // Visible means asked for, not yet open: the pointer stays off until the delay is over.
  EXPECT_TRUE(bubble.isVisible());
  EXPECT_FALSE(bubble.pointer->ActiveSelf());
  Run(0.3f);
  bubble.Hide();
  // Runs well past the moment the bubble would have opened, so an opening that Hide failed to
  // cancel would be caught.
  Run(0.6f);
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_FALSE(bubble.pointer->ActiveSelf());
  EXPECT_FLOAT_EQ(bubble.progressRoot->GetTransform().LocalScale().y, 0.0f);
  EXPECT_FLOAT_EQ(bubble.fillImage->fillAmount, 0.7f);
}

// The evolve slot's bubble opens at once: open in an eighth of a second, filled a tenth later,
// where the delayed opening is still shut.
TEST_F(Widgets, AnInstantOpeningHasNoneOfTheDelays) {
  for (bool instant : {true, false}) {
    SCOPED_TRACE(instant ? "ShowInstant" : "Show");
    rs::SceneObject* slotObject = world.Spawn(kUpgradeSlotTemplate, canvas);
    ASSERT_NE(slotObject, nullptr);
    ProgressUI& bubble = *slotObject->GetComponent<UpgradeSlotUI>()->progressUI;
    world.Frame(kStep);
    bubble.UpdateProgress(0.6f, true);
    if (instant)
      bubble.ShowInstant({0, 0, 0});
    else
      bubble.Show({0, 0, 0});
    // 9 frames, or 0.15 s, just past the instant opening's eighth of a second. The 6 that follow
    // reach 0.25 s, past the 0.225 s at which it is filled. The fill of an opening is therefore
    // quicker than the usual one unit a second, at which 0.6 would take 0.6 s.
    Run(0.15f);
    EXPECT_EQ(bubble.pointer->ActiveSelf(), instant);
    EXPECT_FLOAT_EQ(bubble.progressRoot->GetTransform().LocalScale().y, instant ? 1.0f : 0.0f);
    Run(0.1f);
    // The delayed bubble reads 0 although 0.6 was set before Show: it is emptied first and fills
    // only once it opens.
    EXPECT_FLOAT_EQ(bubble.fillImage->fillAmount, instant ? 0.6f : 0.0f);
    world.Destroy(*slotObject);
  }
}

TEST_F(Widgets, ASlotShowsItsLevelItsPriceAndItsPaidFraction) {
  rs::SceneObject* object = world.Spawn(kUpgradeSlotTemplate, canvas);
  ASSERT_NE(object, nullptr);
  UpgradeSlotUI& slot = *object->GetComponent<UpgradeSlotUI>();
  std::vector<rs::ui::Sprite> icons;
  // Sprites are numbered from level 1 but stored from index 0, so level 1's picture is icons[0].
  for (int level = 1; level <= 3; ++level) icons.push_back(GameIcons().Get("scope_" + std::to_string(level)));
  slot.SetUpgradeIcon(icons);
  world.Frame(kStep);
  UpgradeRootUI& face = *slot.upgradeRootUI;

  // The argument is the number of levels owned. At 0 no marker is lit, the first icon is the
  // current one and the two behind it are locked.
  slot.SetActiveOption(0);
  for (const auto& marker : face.progressIndex) EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_TRUE(slot.upgradeIcons[0]->current->ActiveSelf());
  EXPECT_TRUE(slot.upgradeIcons[1]->locked->ActiveSelf());
  EXPECT_TRUE(slot.upgradeIcons[2]->locked->ActiveSelf());
  EXPECT_EQ(face.icon->sprite, icons[0]);

  // 3 is one past the last icon, the state of a part with nothing left to buy: no icon is current,
  // the tick replaces the picture, and the sprite index has to be held at 2.
  slot.SetActiveOption(3);
  for (const auto& marker : face.progressIndex) EXPECT_TRUE(marker->ActiveSelf());
  for (const auto& icon : slot.upgradeIcons) {
    EXPECT_TRUE(icon->active->ActiveSelf());
    EXPECT_FALSE(icon->current->ActiveSelf());
    EXPECT_FALSE(icon->locked->ActiveSelf());
  }
  EXPECT_TRUE(face.tick->ActiveSelf());
  EXPECT_FALSE(face.icon->Object().ActiveSelf());
  EXPECT_EQ(face.icon->sprite, icons[2]) << "clamped to the last sprite";

  // One call has to reach three places: the price, the ring on the slot's face and the text of the
  // bubble. The true makes them change without a frame.
  slot.SetCurrentProgress(0.25f, 120, true);
  EXPECT_EQ(slot.remainingPrice->text, "120");
  EXPECT_FLOAT_EQ(face.roundFill->fillAmount, 0.25f);
  EXPECT_EQ(slot.progressUI->text->text, "25 %");
}

// The icons coming out and the slot taking money are separate: the row is out within 0.2 s, while
// the slot refuses money for the full second.
TEST_F(Widgets, ASlotExpandsItsRowAndWaitsASecondOfRealTimeBeforeItTakesMoney) {
  world.GetClock().SetTimeScale(0.1f);
  rs::SceneObject* object = world.Spawn(kUpgradeSlotTemplate, canvas);
  UpgradeSlotUI& slot = *object->GetComponent<UpgradeSlotUI>();
  world.Frame(kStep);
  slot.SetActiveOption(1);
  std::vector<glm::vec3> row;
  for (const auto& icon : slot.upgradeIcons) {
    EXPECT_FALSE(icon->Object().ActiveSelf()) << "collapsed onto the face";
    row.push_back(icon->GetTransform().LocalPosition());
  }
  slot.Expand();
  EXPECT_TRUE(slot.isExpanded());
  EXPECT_FALSE(slot.canBeInteracted());
  Run(0.2f);
  for (const auto& icon : slot.upgradeIcons) EXPECT_TRUE(icon->Object().ActiveSelf());
  EXPECT_NE(slot.upgradeIcons[0]->GetTransform().LocalPosition(), slot.upgradeIcons[2]->GetTransform().LocalPosition());
  // Makes one second since Expand. On the slowed game clock only a tenth of a second would have
  // passed, and the slot would still be waiting.
  Run(0.8f);
  EXPECT_TRUE(slot.canBeInteracted()) << "a second of real time at a tenth of the speed";

  slot.Collapse();
  EXPECT_FALSE(slot.isExpanded());
  Run(0.12f);
  for (const auto& icon : slot.upgradeIcons) EXPECT_FALSE(icon->Object().ActiveSelf()) << "each hides as it arrives";

  // Pressed again while the collapse still runs: the row comes out and stays out.
  slot.Expand();
  Run(0.3f);
  slot.Collapse();
  // 3 frames into a collapse that may take up to 0.12 s. If its pending hides outlived the new
  // Expand, they would switch the icons off again during the next wait.
  Run(0.05f);
  slot.Expand();
  Run(0.3f);
  for (size_t i = 0; i < slot.upgradeIcons.size(); ++i) EXPECT_TRUE(slot.upgradeIcons[i]->Object().ActiveSelf()) << i;
  EXPECT_NE(slot.upgradeIcons[0]->GetTransform().LocalPosition(), slot.upgradeIcons[2]->GetTransform().LocalPosition())
      << "spread out in a row";
}

// The pointers belong to the world that built the pool and are good only as long as its objects
// are. The icons stand in the order of the flights' own sourcePool, so an index means the same
// coin in both.
struct CoinPool {
  CurrencyTransferAnimation* flights = nullptr;
  std::vector<rs::SceneObject*> icons;
};

CoinPool BuildPool(rs::World& world, int size) {
  CoinPool pool;
  world.BeginBatch();
  rs::SceneObject& object = world.CreateObject("Flights");
  pool.flights = &object.AddComponent<CurrencyTransferAnimation>();
  for (int i = 0; i < size; ++i) {
    pool.icons.push_back(&world.CreateObject("Coin" + std::to_string(i), &object.GetTransform()));
    pool.flights->sourcePool.push_back(rs::TransformRef(&pool.icons.back()->GetTransform()));
  }
  world.EndBatch();
  return pool;
}

// Flights of 0.2 s on a pool of three: first a single one, followed to its landing, then five at
// once, more than the pool holds.
TEST_F(Widgets, CoinFlightsTakeThePoolInTurnAtFullSpeedInSlowMotion) {
  CoinPool pool = BuildPool(world, 3);
  int arrived = 0;
  // The owner and the address of the counter together name this listener. The same pair removes it
  // at the end, since the counter is a local of the test and the world outlives it.
  pool.flights->AddTransferCompletedListener(this, &arrived, [&arrived] { ++arrived; });
  world.Frame(kStep);
  for (auto* icon : pool.icons) EXPECT_FALSE(icon->ActiveSelf());

  world.GetClock().SetTimeScale(0.1f);
  pool.flights->DoTransferAnim({0, 0, 0}, {100, 200, 0}, 0.2f);
  EXPECT_TRUE(pool.icons[0]->ActiveSelf());
  Run(0.1f);
  // A straight, even flight would be at 100 here. The expected 150 means the coin is well ahead in
  // height at half time.
  EXPECT_NEAR(pool.icons[0]->GetTransform().Position().y, 150.0f, 30.0f) << "halfway in real time";
  Run(0.12f);
  EXPECT_EQ(arrived, 1);
  for (auto* icon : pool.icons) EXPECT_FALSE(icon->ActiveSelf());

  std::vector<size_t> handedOut;
  for (int i = 0; i < 5; ++i) {
    // Read before the launch, which moves it on. The first flight took coin 0, so this round
    // starts at 1 and wraps to 0 after 2.
    handedOut.push_back(pool.flights->nextSourceIndex());
    pool.flights->DoTransferAnim({0, 0, 0}, {100, 200, 0}, 0.2f);
  }
  EXPECT_EQ(handedOut, (std::vector<size_t>{1, 2, 0, 1, 2}));
  // The fourth and fifth launches find coins 1 and 2 still flying and take them back, so five
  // launches leave three flights.
  EXPECT_EQ(pool.flights->activeCount(), 3u) << "the two taken back mid-flight left the queue";
  Run(0.3f);
  // One from the first flight plus the three that land now.
  EXPECT_EQ(arrived, 4) << "the two cut short report nothing";
  EXPECT_EQ(pool.flights->activeCount(), 0u);
  for (auto* icon : pool.icons) EXPECT_FALSE(icon->ActiveSelf());
  pool.flights->RemoveTransferCompletedListener(this, &arrived);
}

// Flights overlap: the one that lands is the oldest, so its icon is the one that goes.
TEST_F(Widgets, ALandingCoinHidesTheOldestIcon) {
  CoinPool pool = BuildPool(world, 3);
  world.Frame(kStep);
  pool.flights->DoTransferAnim({0, 0, 0}, {100, 200, 0}, 0.2f);
  Run(0.1f);
  pool.flights->DoTransferAnim({0, 0, 0}, {100, 200, 0}, 0.2f);
  // 13 frames after the first launch, about 0.217 s, it has landed, while the second is 7 frames
  // old and needs 12.
  Run(0.12f);
  EXPECT_FALSE(pool.icons[0]->ActiveSelf()) << "the first flight has landed";
  EXPECT_TRUE(pool.icons[1]->ActiveSelf()) << "the second is still in the air";
  EXPECT_EQ(pool.flights->activeCount(), 1u);
  Run(0.1f);
  EXPECT_FALSE(pool.icons[1]->ActiveSelf());
}

// The three launches must give one error between them, so that an empty pool does not fill the log
// while coins are being spent.
TEST_F(Widgets, AnEmptyCoinPoolSaysSoOnceAndFliesNothing) {
  CoinPool pool = BuildPool(world, 0);
  world.Frame(kStep);
  rs::log::Capture capture;
  for (int i = 0; i < 3; ++i) pool.flights->DoTransferAnim({0, 0, 0}, {1, 1, 0}, 0.2f);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("coin pool is empty"), std::string::npos);
  EXPECT_EQ(pool.flights->activeCount(), 0u);
}

}  // namespace
}  // namespace game::test
