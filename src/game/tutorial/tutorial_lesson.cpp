/*
 * Holds the steps that the tutorial lessons share: showing the mode switch button, freezing the
 * game and pointing at the button until the screen is ready, and pointing again until it closes. A
 * lesson runs these as coroutines in that order, with its own slot step between opening and
 * closing. Freezing also starts a watcher that abandons a lesson which can no longer be completed.
 * _frozen and _tapsBlocked record what was taken from the player, so that EndLesson and Restore
 * give back exactly that.
 */
#include "game/tutorial/tutorial_lesson.h"

#include <glm/vec3.hpp>

#include "game/flow/levels/level_root.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_tap_hit.h"
#include "game/world/time/game_speed.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"

namespace game {

// A hand that is hidden, itself or through a parent, points at nothing, even though _pointedAt
// still remembers the last target.
rs::Component* TutorialLesson::pointedAt() const {
  const rs::Transform* hand = tutorialHand.Get();
  if (!hand || !hand->Object().ActiveInHierarchy()) return nullptr;
  return _pointedAt.Get();
}

// The hand says to hold exactly while its hint shows.
bool TutorialLesson::pointsAtHold() const {
  return pointedAt() && !tutorialHand->Children().empty() && tutorialHand->GetChild(0)->Object().ActiveSelf();
}

void TutorialLesson::Inject(rs::di::Resolver& resolver) { _levelRoot = resolver.Resolve<LevelRoot>(); }

// Without a level root the level counts as not ending.
bool TutorialLesson::LevelEndBegun() const {
  const LevelRoot* root = _levelRoot.Get();
  return root && root->hasLevelEndBegun();
}

bool TutorialLesson::CanStillComplete() const { return !LevelEndBegun(); }

void TutorialLesson::StartLesson(rs::Routine lesson) { _lesson = StartRoutine(std::move(lesson)); }

rs::Routine TutorialLesson::WatchFrozenLesson(rs::RoutineHandle lesson) {
  // Wakes either when the lesson has thawed the game itself, which leaves nothing to do, or when
  // the lesson can no longer succeed.
  co_await rs::WaitUntil([this] { return !_frozen || !CanStillComplete(); });
  if (!_frozen) co_return;
  rs::log::Info("Level \"{}\": the lesson can no longer be completed; the game goes on without it", levelName);
  // The lesson and its hand follower stop before anything is restored; still running, they could
  // show the hand again or take the button away after Restore.
  StopRoutine(lesson);
  StopHoldVisibility();
  OnGivenUp();
  Restore();
}

// Counts a lesson for as long as this object lives in its coroutine frame, which covers early
// returns as well as the normal end.
TutorialLesson::Running::Running(TutorialLesson& lesson) : _lesson(&lesson) { ++lesson._runningLessons; }

TutorialLesson::Running::~Running() {
  // The frame may outlive the lesson, so the count is touched only while the reference still
  // resolves.
  if (TutorialLesson* lesson = _lesson.Get()) --lesson->_runningLessons;
}

void TutorialLesson::LogError(const std::string& field, const std::string& what) const {
  rs::log::Error("Level \"{}\": {}: {}; the lesson is skipped", levelName, field, what);
}

// Reports only the first missing piece. The order matters for the last two tests, as the hand's
// children can be looked at only once the hand is known to exist.
bool TutorialLesson::PiecesPresent(const char* kind) const {
  const std::string prefix = std::string(kind) + ".";
  if (!upgradePanel)
    LogError(prefix + "upgradePanel", "the level has no upgrade screen");
  else if (!weaponModButton)
    LogError(prefix + "weaponModButton", "the level has no mode switch button");
  else if (!playerTapHit)
    LogError(prefix + "playerTapHit", "the level has no tap input");
  else if (!tutorialHand)
    LogError(prefix + "tutorialHand", "no hand");
  else if (tutorialHand->Children().empty())
    LogError(prefix + "tutorialHand", "the hand has no first child (its hold hint)");
  else
    return true;
  return false;
}

void TutorialLesson::HideButtonOnStart() {
  if (!disableWeaponButtonOnStart) return;
  if (rs::SceneObject* button = weaponModButton.Get()) button->SetActive(false);
}

void TutorialLesson::SetHandActive(bool active) {
  if (rs::Transform* hand = tutorialHand.Get()) hand->Object().SetActive(active);
}

void TutorialLesson::SetButtonInteractable(bool interactable) {
  rs::SceneObject* object = weaponModButton.Get();
  if (!object) return;
  if (auto* button = object->GetComponent<rs::ui::Button>()) button->interactable = interactable;
}

void TutorialLesson::SetFrozen(bool frozen) {
  // Repeated calls do nothing, so each freeze is matched by one end, and Restore on a lesson that
  // froze nothing leaves the game speed alone.
  if (_frozen == frozen) return;
  _frozen = frozen;
  if (!frozen) {
    GameSpeed::EndTutorialFreeze(GetWorld().GetClock());
    return;
  }
  GameSpeed::TutorialFreeze(GetWorld().GetClock());
  StopRoutine(_watch);
  // The watcher keeps the handle held at this moment, so the lesson must have been started through
  // StartLesson before it freezes the game.
  _watch = StartRoutine(WatchFrozenLesson(_lesson));
}

bool TutorialLesson::ScreenOpen() const {
  const WeaponUpgradePanel* panel = upgradePanel.Get();
  return panel && panel->Object().ActiveInHierarchy();
}

void TutorialLesson::StartPulse(float punch, float seconds) {
  rs::Transform* hand = tutorialHand.Get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!hand) return;
  // The running pulse is dropped and the scale reset, since a punch cut off halfway would leave
  // the hand at an odd size and the next one would build on that.
  tweens.KillTweensOf(*hand);
  hand->SetLocalScale(glm::vec3(1.0f));
  tweens.PunchScale(*hand, glm::vec3(punch), seconds, 0, 0.0f)
      .SetUpdate(true)
      .SetLoops(-1, rs::tween::LoopType::Restart);
}

void TutorialLesson::PointAt(rs::Component& target, rs::Transform& where, Gesture gesture) {
  _pointedAt = &target;
  _pointedWhere = rs::TransformRef(&where);
  rs::Transform* hand = tutorialHand.Get();
  if (!hand) return;
  hand->SetPosition(where.Position());
  // Child 0 is the hold hint. Its active state is also what pointsAtHold reads, so the two must
  // change together.
  if (!hand->Children().empty()) hand->GetChild(0)->Object().SetActive(gesture == Gesture::Hold);
}

void TutorialLesson::PointAtButton() {
  rs::SceneObject* button = weaponModButton.Get();
  if (!button) return;
  if (auto* widget = button->GetComponent<rs::ui::Button>()) PointAt(*widget, button->GetTransform(), Gesture::Tap);
}

rs::Routine TutorialLesson::ShowButtonSteps() {
  if (rs::SceneObject* button = weaponModButton.Get()) button->SetActive(true);
  // Runs in game time, as the game is not frozen yet; the waits after the freeze use real time
  // instead.
  co_await rs::WaitSeconds(kOpenAfterSeconds);
  co_await rs::WaitUntil([this] {
    const rs::SceneObject* object = weaponModButton.Get();
    const ModeSwitchButton* button = object ? object->GetComponent<ModeSwitchButton>() : nullptr;
    // A button object without the component ends the wait rather than blocking the lesson.
    return !button || !button->isReloading();
  });
}

rs::Routine TutorialLesson::OpenPanelSteps() {
  // Cleared before the screen opens, so an upgrade bought earlier cannot pass for the one being
  // taught.
  _hasWeaponUpgraded = false;
  SetFrozen(true);
  if (PlayerTapHit* taps = playerTapHit.Get()) {
    taps->Object().SetActive(false);
    // Remembered so that EndLesson switches the tap input back on only if this lesson switched it
    // off.
    _tapsBlocked = true;
  }
  SetHandActive(true);
  PointAtButton();
  StartPulse(kButtonPunch, kButtonPulseSeconds);
  // ScreenReady is virtual: a lesson may ask for more than an open screen. A panel that is gone
  // ends the wait too.
  co_await rs::WaitUntil([this] { return !upgradePanel || ScreenReady(); });
  // From here until ClosePanelSteps the button takes no press, so the player cannot use it to
  // leave before the slot has been taught.
  SetButtonInteractable(false);
  SetHandActive(false);
  co_await rs::WaitRealSeconds(kPanelPauseSeconds);
  // Right after a purchase the slots take no press for a moment: a hand saying "HOLD" then
  // would have the player hold in vain.
  co_await rs::WaitUntil([this] {
    const WeaponUpgradePanel* panel = upgradePanel.Get();
    return !panel || !panel->isSpendLocked();
  });
}

rs::Routine TutorialLesson::ClosePanelSteps() {
  // The button has to work again before the hand asks for it, or the wait below could not be met
  // by pressing it.
  SetButtonInteractable(true);
  PointAtButton();
  SetHandActive(true);
  co_await rs::WaitUntil([this] { return !ScreenOpen(); });
}

void TutorialLesson::EndLesson() {
  SetHandActive(false);
  _pointedAt.Reset();
  if (PlayerTapHit* taps = playerTapHit.Get(); taps && _tapsBlocked) taps->Object().SetActive(true);
  _tapsBlocked = false;
  SetFrozen(false);
}

// Runs beside the lesson and updates the hand each frame: hidden while the player presses the hold
// button, shown again on release. A missing button counts as not pressed, so the hand stays
// visible.
rs::Routine TutorialLesson::ShowArrowHoldVisibilityRoutine(rs::Ref<HoldButton> holdButton, HandAtEnd atEnd) {
  while (IsEnabled()) {
    const HoldButton* button = holdButton.Get();
    SetHandActive(!(button && button->isPressing()));
    // Slots follow their part on the gun as it turns to the close-up: the hand follows the slot.
    rs::Transform* hand = tutorialHand.Get();
    if (const rs::Transform* where = _pointedWhere.Get(); hand && where) hand->SetPosition(where->Position());
    co_await rs::NextFrame();
  }
  // Reached only when the loop ends because the component is no longer enabled.
  if (atEnd == HandAtEnd::Hidden) SetHandActive(false);
}

void TutorialLesson::StopHoldVisibility() {
  if (_holdVisibilityRoutine) StopRoutine(_holdVisibilityRoutine);
  // Clearing the handle makes a second call do nothing, which matters because both the slot step
  // and the watcher call this.
  _holdVisibilityRoutine = {};
}

void TutorialLesson::Restore() {
  SetButtonInteractable(true);
  EndLesson();
}

// Routines stop with their owner: whatever a lesson had taken from the player comes back.
void TutorialLesson::OnDisable() { Restore(); }
// Can follow OnDisable's restore: by then both flags are clear, so taps and game speed are not
// touched a second time.
void TutorialLesson::OnDestroy() { Restore(); }

}  // namespace game
