#pragma once
// What the upgrade and the evolve lessons share: the hand and its pulses, the freeze, the
// blocked taps, and the steps that take the player into the upgrade screen and out again.
// While a lesson freezes the game everything it waits on runs on the real clock.
//
// A lesson whose pieces are missing (no upgrade screen, no mode switch button, a hand without
// its hint) logs one error naming the level and the field and never starts, so the player is
// never left frozen; a lesson cut short (the scene unloads, the tutorial is destroyed) lets go
// of the freeze and of the blocked taps.
//
// No lesson starts or freezes once the level's end has begun, and a frozen lesson that can no
// longer be completed (the level ends, the money for the taught part is gone) gives the game
// back at once: its routine stops and everything it took returns, whatever the player does.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class HoldButton;
class LevelRoot;
class PlayerTapHit;
class WeaponUpgradePanel;

class TutorialLesson : public rs::Component {
 public:
  static constexpr float kButtonPunch = 0.1f;
  static constexpr float kButtonPulseSeconds = 1.0f;
  static constexpr float kSlotPunch = 0.3f;
  static constexpr float kSlotPulseSeconds = 0.5f;
  static constexpr float kOpenAfterSeconds = 0.3f;    // game time
  static constexpr float kPanelPauseSeconds = 0.25f;  // real time

  std::string levelName;  // for error messages
  bool disableWeaponButtonOnStart = false;
  rs::Ref<PlayerTapHit> playerTapHit;
  rs::Ref<rs::Transform> tutorialHand;
  rs::Ref<WeaponUpgradePanel> upgradePanel;
  rs::Ref<rs::SceneObject> weaponModButton;

  // What the hand points at now (the mode switch button or a slot), and whether it says to
  // hold it; null while the hand is hidden. For the bot and tests.
  rs::Component* pointedAt() const;
  bool pointsAtHold() const;
  bool isFrozen() const { return _frozen; }
  // From a lesson's first step to its last, frozen or not (the bot keeps its hands off the
  // upgrade screen meanwhile).
  bool isRunning() const { return _runningLessons > 0; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

  // Logs the first missing piece; `kind` names the tutorial in the message.
  bool PiecesPresent(const char* kind) const;
  void HideButtonOnStart();
  void LogError(const std::string& field, const std::string& what) const;

  // Held by a lesson's routine for as long as it runs, however it ends.
  class Running {
   public:
    explicit Running(TutorialLesson& lesson);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    rs::Ref<TutorialLesson> _lesson;
  };

  // Starts a lesson's routine; the one started last is the one a freeze watches.
  void StartLesson(rs::Routine lesson);
  // Whether the lesson under way can still be completed; never once the level's end has begun.
  virtual bool CanStillComplete() const;
  // What a lesson given up hands back beyond the freeze, the taps and the button.
  virtual void OnGivenUp() {}
  bool LevelEndBegun() const;

  // Step 1: the button shows; 0.3 s of game time, then until the button takes presses (it
  // refuses them while the gun reloads, and a frozen gun never ends its reload).
  rs::Routine ShowButtonSteps();
  // Steps 2 and 3: the game freezes, the hand points at the button until the screen opens;
  // then the button can no longer close it. The freeze and the forgetting of earlier
  // purchases happen at once, in the frame of the caller's last check.
  rs::Routine OpenPanelSteps();
  // The hand back on the button, which can close the screen again; waits for the close.
  rs::Routine ClosePanelSteps();
  // The game runs again and taps shoot again.
  void EndLesson();

  void PointAtButton();
  // What the hand shows at its target: a tap, or a hold with its HOLD hint.
  enum class Gesture { Tap, Hold };
  void PointAt(rs::Component& target, rs::Transform& where, Gesture gesture);
  void StartPulse(float punch, float seconds);
  void SetHandActive(bool active);
  void SetButtonInteractable(bool interactable);
  void SetFrozen(bool frozen);
  bool ScreenOpen() const;
  // The screen is open as the lesson needs it; until then the hand stays on the button, which
  // keeps taking presses (to close a screen opened the wrong way, and open it again).
  virtual bool ScreenReady() const { return ScreenOpen(); }
  // Every frame while enabled: the hand shows while `holdButton` is not held. Once the
  // component is found disabled the hand stays as it was, or is hidden.
  enum class HandAtEnd { AsItWas, Hidden };
  rs::Routine ShowArrowHoldVisibilityRoutine(rs::Ref<HoldButton> holdButton, HandAtEnd atEnd);
  void StopHoldVisibility();

  bool _hasWeaponUpgraded = false;
  rs::RoutineHandle _holdVisibilityRoutine;
  rs::Ref<LevelRoot> _levelRoot;

 private:
  void Restore();
  // Runs while the game is frozen: gives the lesson up once it can no longer be completed.
  rs::Routine WatchFrozenLesson(rs::RoutineHandle lesson);

  rs::Ref<rs::Component> _pointedAt;
  rs::Ref<rs::Transform> _pointedWhere;
  bool _frozen = false;
  bool _tapsBlocked = false;
  int _runningLessons = 0;
  rs::RoutineHandle _lesson;
  rs::RoutineHandle _watch;
};

}  // namespace game
