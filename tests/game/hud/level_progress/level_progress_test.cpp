// The level progress bar: markers built when the level starts, refreshed one frame after each
// stage succeeds, all completed on a won level, and punching only when a marker changes state.
#include <vector>

#include "game/hud/level_progress/level_progress_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_fixture.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

namespace game::test {
namespace {

using UI::LevelProgress::ProgressUI;

// A built level with the given number of stages, stepped once but not started: the tests raise
// OnLevelStarted themselves, since that is what creates the markers.
struct ProgressLevel : HudScene {
  explicit ProgressLevel(int stages) {
    for (int i = 0; i < stages; ++i) AddStage();
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    Step();
  }
  LevelProgressPanel& panel() { return *hud.levelProgress; }
  // Reads the state each marker last took; a marker that has been destroyed gives -1 instead of
  // being dereferenced.
  std::vector<int32_t> States() {
    std::vector<int32_t> states;
    for (const auto& marker : panel().progress()) states.push_back(marker ? marker->lastState() : -1);
    return states;
  }
  // Unlike States, this dereferences every marker, so call it only while all of them are alive.
  std::vector<bool> Highlights() {
    std::vector<bool> shown;
    for (const auto& marker : panel().progress()) shown.push_back(marker->currentObject->ActiveSelf());
    return shown;
  }
  rs::tween::TweenSystem& tweens() { return *world.FindSystem<rs::tween::TweenSystem>(); }

  HudPieces hud;
};

constexpr int32_t kComing = ProgressUI::kDisabled;
constexpr int32_t kCurrent = ProgressUI::kCurrent;
constexpr int32_t kDone = ProgressUI::kCompleted;

// Walks a level of three stages from before the first tap to the win, reading the states and the
// highlights after each signal.
TEST(LevelProgress, MarkersFollowTheStagesOneFrameAfterEachSuccess) {
  ProgressLevel level(3);
  EXPECT_TRUE(level.panel().progress().empty()) << "no markers before the first tap";
  EXPECT_FALSE(level.panel().backdrop->ActiveSelf()) << "nor an empty pill";

  level.signals->OnLevelStarted.Raise();
  ASSERT_EQ(level.panel().progress().size(), 3u);
  EXPECT_TRUE(level.panel().backdrop->ActiveSelf());
  // The markers exist as soon as the signal returns, but their states are read only after this
  // frame, which runs the delayed refresh.
  level.Step();
  EXPECT_EQ(level.States(), (std::vector<int32_t>{kCurrent, kComing, kComing}));
  EXPECT_EQ(level.Highlights(), (std::vector<bool>{true, false, false}));

  // The level root moves on to the next stage after raising OnStageSucceed.
  level.signals->OnStageSucceed.Raise();
  // This is why the refresh waits a frame: done inside OnStageSucceed it would still see the old
  // stage index and leave the first marker current.
  level.levelRoot->IncrementNextStage();
  level.Step();
  EXPECT_EQ(level.States(), (std::vector<int32_t>{kDone, kCurrent, kComing}));
  EXPECT_EQ(level.Highlights(), (std::vector<bool>{false, true, false}));
  // A completed marker swaps its face for completedSprite. The current one keeps the background
  // face and is told apart by its highlight object.
  EXPECT_EQ(level.panel().progress()[0]->image->sprite, level.panel().progress()[0]->completedSprite);
  EXPECT_EQ(level.panel().progress()[1]->image->sprite, level.panel().progress()[1]->backgroundSprite);

  // The stage index still points at the second stage here, so completing all three markers cannot
  // depend on it.
  level.signals->OnLevelSucceed.Raise();
  EXPECT_EQ(level.States(), (std::vector<int32_t>{kDone, kDone, kDone})) << "at once, without a frame";
}

TEST(LevelProgress, AMarkerPunchesOnlyWhenItsStateChanges) {
  ProgressLevel level(2);
  level.signals->OnLevelStarted.Raise();
  level.Step();
  ProgressUI& marker = *level.panel().progress()[0];
  EXPECT_TRUE(level.tweens().IsTweening(marker.GetTransform())) << "coming -> current punches";
  // Half a second outlasts the punch, so a tween found after the next call can only be a new one.
  level.Run(0.5f);
  ASSERT_FALSE(level.tweens().IsTweening(marker.GetTransform()));
  EXPECT_EQ(marker.GetTransform().LocalScale(), glm::vec3(1.0f)) << "a punch ends where it began";

  // The highlight and the face are spoiled by hand to show that SetCurrent repaints the marker
  // even when the state is unchanged and only the punch is skipped.
  marker.currentObject->SetActive(false);
  marker.image->sprite = {};
  marker.SetCurrent();
  EXPECT_FALSE(level.tweens().IsTweening(marker.GetTransform())) << "same state: no punch";
  EXPECT_TRUE(marker.currentObject->ActiveSelf()) << "but the highlight is shown again";
  EXPECT_EQ(marker.image->sprite, marker.backgroundSprite) << "and the face restored";

  marker.SetCompleted();
  EXPECT_TRUE(level.tweens().IsTweening(marker.GetTransform()));
}

TEST(LevelProgress, TheMissionLabelCountsFromOneAndARestartRebuildsTheMarkers) {
  ProgressLevel level(2);
  EXPECT_EQ(level.panel().levelText->text, "MISSION 1");
  level.signals->OnLevelStarted.Raise();
  // A copy of the list, because the restart replaces the panel's own. Its Refs turn null when the
  // old markers are destroyed.
  std::vector<rs::Ref<ProgressUI>> first = level.panel().progress();
  level.signals->OnLevelStarted.Raise();
  EXPECT_EQ(level.panel().progress().size(), 2u);
  for (const auto& old : first) EXPECT_FALSE(old) << "the earlier markers are destroyed";
}

TEST(LevelProgress, AnUnknownMarkerTemplateIsReportedAndLeavesNoMarkers) {
  ProgressLevel level(2);
  // Changed after the HUD is built but before the level starts, which is when the template is
  // looked up.
  level.panel().pfProgress = "NoSuchMarker";
  rs::log::Capture capture;
  level.signals->OnLevelStarted.Raise();
  // Lets the delayed refresh run as well, which must cope with an empty marker list.
  level.Step();
  EXPECT_TRUE(level.panel().progress().empty());
  EXPECT_TRUE(capture.Contains("NoSuchMarker"));
}

}  // namespace
}  // namespace game::test
