#pragma once
// The bot in a lesson: it does what the hand shows, a tap on the mode switch button it points
// at, a hold on the slot it says to hold, and nothing else on the upgrade screen from the
// lesson's first step to its last (a tap of its own in the moment before the freeze would buy
// what the lesson is about to teach).
#include <optional>

#include "game/bot/bot_upgrades.h"

namespace game {

struct BotLessonMove {
  std::optional<BotUpgradeMove> move;  // empty: wait for the hand
  rs::Ref<rs::Component> pointedAt;    // what the hand shows, for the bot's reaction time
};

// Set while a lesson runs, with no move while it waits for its freeze or for the hand; empty
// when no lesson runs.
std::optional<BotLessonMove> FindLessonMove(rs::World& world);

}  // namespace game
