/*
 * Judges whether a tutorial lesson is waiting on input that would take effect now, and takes a
 * snapshot of the level, clock, upgrade panel and lessons that can be written as JSON or as one
 * log line. LessonWaitsOnPlayer and DescribeStuck both reach the lessons through ForEachLesson and
 * judge them with WaitsOnPlayer, so the yes/no answer and the snapshot's flags follow one rule.
 * The world and game data are only read, and nothing is kept between calls. ToJson and ToText need
 * the StuckState alone, which holds its own strings and numbers rather than pointers into the
 * world.
 */
#include "app/stuck_state.h"

#include <fmt/format.h>

#include "game/content/progress/game_data.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/base_stage.h"
#include "game/flow/stages/evolve_stage.h"
#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/time/game_speed.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace app {
namespace {

bool OnShow(const game::HoldButton* button) { return button && button->Object().ActiveInHierarchy(); }

// A hold on the taught part's slot pays only while that part is affordable.
bool HoldPays(const game::UI::Upgrade::UpgradeSlotUI& slot, const game::TutorialLesson& lesson,
              const rs::World& world) {
  const game::WeaponUpgradePanel* panel = lesson.upgradePanel.Get();
  const auto* upgrades = world.FindComponent<game::UpgradeManager>();
  const game::WeaponRoot* weapon = panel ? panel->currentWeapon() : nullptr;
  if (!upgrades || !weapon) return false;
  // The panel needs no null check of its own here: weapon can be non-null only when panel is.
  const auto& slots = panel->currentUpgradeSlots();
  const auto& markers = panel->weaponUpgradeReferencePoints();
  // Slots and markers are paired by index, and the marker supplies the part type that the price
  // check needs. The shorter list ends the search: with 4 slots and 3 markers, the slot at index 3
  // is never matched and the hold counts as not paying.
  for (size_t i = 0; i < slots.size() && i < markers.size(); ++i)
    if (slots[i] == &slot && markers[i])
      return upgrades->CanAffordWeaponPart(weapon->weaponKey, markers[i]->upgradeSlotType);
  return false;
}

// The evolve is paid with whatever money is held, or is already paid.
bool EvolvePays(const game::GameData& data, const rs::World& world) {
  const auto* gun = world.FindComponent<game::PlayerGunController>();
  const game::WeaponRoot* weapon = gun ? gun->currentWeapon.Get() : nullptr;
  if (!weapon) return false;
  // Any positive amount will do, as the price may be paid in portions. With no money left,
  // progress of 100 against a price of 100 still passes, while 99 does not.
  return data.currency > 0 || data.GetPurchaseEvolveProgress() >= data.GetEvolvePrice(weapon->weaponKey);
}

bool WaitsOnPlayer(const game::TutorialLesson& lesson, const game::GameData& data, const rs::World& world) {
  // A lesson that runs without freezing does not count as waiting, whatever it points at.
  if (!lesson.isRunning() || !lesson.isFrozen()) return false;
  const rs::Component* target = lesson.pointedAt();
  if (!target) return false;
  if (const auto* button = target->As<rs::ui::Button>())
    return button->Object().ActiveInHierarchy() && button->IsInteractable();
  if (const auto* slot = target->As<game::UI::Upgrade::UpgradeSlotUI>())
    return OnShow(slot->holdButton.Get()) && HoldPays(*slot, lesson, world);
  if (const auto* evolve = target->As<game::UI::Upgrade::EvolveSlotUI>())
    return OnShow(evolve->holdButton.Get()) && EvolvePays(data, world);
  // A target of any other kind counts as not waiting, though HandText still reports it as
  // "something".
  return false;
}

std::string HandText(const game::TutorialLesson& lesson) {
  const rs::Component* target = lesson.pointedAt();
  if (!target) return "hidden";
  std::string what = "something";
  if (target->As<rs::ui::Button>())
    what = "the mode switch button";
  else if (target->As<game::UI::Upgrade::UpgradeSlotUI>())
    what = "an upgrade slot";
  else if (target->As<game::UI::Upgrade::EvolveSlotUI>())
    what = "the evolve slot";
  // The verb comes from the lesson and the noun from the target's type, so the two are chosen
  // independently.
  return (lesson.pointsAtHold() ? "hold " : "tap ") + what;
}

// Visits the upgrade lesson before the evolve one and skips whichever is absent; this order is
// also the order of the lessons in the report.
template <typename Visit>
void ForEachLesson(const rs::World& world, Visit visit) {
  if (const auto* upgrade = world.FindComponent<game::ShowUpgradeTutorial>()) visit("upgrade", *upgrade);
  if (const auto* evolve = world.FindComponent<game::ShowEvolveTutorial>()) visit("evolve", *evolve);
}

// Leaves the tutorial name empty; DescribeStuck fills it in from the kind ForEachLesson passes.
LessonState DescribeLesson(const game::TutorialLesson& lesson, const game::GameData& data, const rs::World& world) {
  LessonState state;
  state.running = lesson.isRunning();
  state.frozen = lesson.isFrozen();
  state.hand = HandText(lesson);
  state.waitsOnPlayer = WaitsOnPlayer(lesson, data, world);
  return state;
}

}  // namespace

bool LessonWaitsOnPlayer(const rs::World& world, const game::GameData& data) {
  bool waits = false;
  ForEachLesson(world, [&](const char*, const game::TutorialLesson& lesson) {
    // The visit has no early exit, but once one lesson waits, the short circuit spares the next
    // one its checks.
    waits = waits || WaitsOnPlayer(lesson, data, world);
  });
  return waits;
}

StuckState DescribeStuck(const rs::World& world, const game::GameData& data, std::string reason) {
  StuckState state;
  state.reason = std::move(reason);
  const rs::Clock& clock = world.GetClock();
  state.realSeconds = clock.RealTime();
  state.level = world.ActiveSceneName();
  // Without a level root the stage keeps its default of -1, which makes ToText drop the stage
  // clause.
  if (const auto* root = world.FindComponent<game::LevelRoot>(/*includeInactive=*/true)) {
    state.stage = root->currentStage();
    state.stageCount = root->stageCount();
    if (const game::BaseStage* stage = root->GetStage(root->currentStage())) {
      // Every stage that is not an EvolveStage is reported as a fight; with no stage object the
      // kind stays empty.
      state.stageKind = stage->As<game::EvolveStage>() ? "evolve" : "fight";
      state.stageSucceeded = stage->hasStageSucceed;
    }
  }
  state.timeScale = clock.TimeScale();
  state.timeScaleHeldBy = game::GameSpeed::HeldBy(clock);
  const auto* panel = world.FindComponent<game::WeaponUpgradePanel>();
  state.upgradeScreenOpen = panel && panel->IsActiveAndEnabled();
  ForEachLesson(world, [&](const char* kind, const game::TutorialLesson& lesson) {
    LessonState lessonState = DescribeLesson(lesson, data, world);
    lessonState.tutorial = kind;
    state.lessons.push_back(std::move(lessonState));
  });
  return state;
}

nlohmann::ordered_json ToJson(const StuckState& state) {
  // Starting from an explicit array makes an empty lesson list come out as [] rather than null.
  nlohmann::ordered_json lessons = nlohmann::ordered_json::array();
  for (const LessonState& lesson : state.lessons)
    lessons.push_back({{"tutorial", lesson.tutorial},
                       {"running", lesson.running},
                       {"frozen", lesson.frozen},
                       {"hand", lesson.hand},
                       {"waitsOnPlayer", lesson.waitsOnPlayer}});
  // The braces become a JSON object only while each entry is a pair led by a string; one entry of
  // another shape would turn the whole into an array. Keys keep the order written here.
  return {{"reason", state.reason},
          {"realSeconds", state.realSeconds},
          {"level", state.level},
          {"stage", state.stage},
          {"stageCount", state.stageCount},
          {"stageKind", state.stageKind},
          {"stageSucceeded", state.stageSucceeded},
          {"timeScale", state.timeScale},
          {"timeScaleHeldBy", state.timeScaleHeldBy},
          {"upgradeScreenOpen", state.upgradeScreenOpen},
          {"lessons", lessons}};
}

std::string ToText(const StuckState& state) {
  std::string text = fmt::format("stuck at {:.1f} s: {}; {}", state.realSeconds, state.reason, state.level);
  // People count from 1, so index 0 of 5 reads "stage 1 of 5" here while the JSON keeps 0.
  if (state.stage >= 0)
    text += fmt::format(", stage {} of {} ({}{})", state.stage + 1, state.stageCount, state.stageKind,
                        state.stageSucceeded ? ", succeeded" : "");
  std::string holders;
  // The separator goes in only once something is there, so "a" and "b" give "a, b".
  for (const std::string& holder : state.timeScaleHeldBy) holders += (holders.empty() ? "" : ", ") + holder;
  text += fmt::format(", time scale {} ({})", state.timeScale, holders.empty() ? "held by none" : "held by " + holders);
  text += state.upgradeScreenOpen ? ", upgrade screen open" : ", upgrade screen closed";
  // The waitsOnPlayer flag is left out of the line; only the JSON carries it.
  for (const LessonState& lesson : state.lessons)
    text += fmt::format(", {} lesson {}{}, hand: {}", lesson.tutorial, lesson.running ? "running" : "idle",
                        lesson.frozen ? " (frozen)" : "", lesson.hand);
  return text;
}

}  // namespace app
