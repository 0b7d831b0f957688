/*
 * Translates the tutorial hand into a move, with three outcomes kept apart. No value means that no
 * lesson runs and the bot may act on its own, a value without a move means wait, and a value with
 * a move means do what the hand shows.
 */
#include "game/bot/bot_tutorial.h"

#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace game {

namespace {

std::optional<BotLessonMove> LessonMove(const TutorialLesson* lesson) {
  if (!lesson || !lesson->isRunning()) return std::nullopt;
  if (!lesson->isFrozen()) return BotLessonMove{};  // the hand comes in a moment
  rs::Component* target = lesson->pointedAt();
  const rs::Transform* hand = lesson->tutorialHand.Get();
  if (!target || !hand) return BotLessonMove{};
  const glm::vec2 at{hand->Position().x, hand->Position().y};
  if (!lesson->pointsAtHold()) {
    // The hand stays on a button that cannot take the press yet.
    const auto* button = target->As<rs::ui::Button>();
    // Waits, but still reports the target, so the caller knows what the hand is on.
    if (button && !button->interactable) return BotLessonMove{{}, target};
    return BotLessonMove{BotUpgradeMove{BotUpgradeMove::Kind::Tap, at, {}}, target};
  }
  const WeaponUpgradePanel* panel = lesson->upgradePanel.Get();
  if (panel && panel->isSpendLocked()) return BotLessonMove{{}, target};
  // Only a hold names its slot; a tap leaves it empty.
  return BotLessonMove{BotUpgradeMove{BotUpgradeMove::Kind::Hold, at, target}, target};
}

}  // namespace

std::optional<BotLessonMove> FindLessonMove(rs::World& world) {
  // The evolve lesson is asked only when no upgrade lesson runs; a waiting upgrade lesson already
  // returns a value.
  if (auto move = LessonMove(world.FindComponent<ShowUpgradeTutorial>())) return move;
  return LessonMove(world.FindComponent<ShowEvolveTutorial>());
}

}  // namespace game
