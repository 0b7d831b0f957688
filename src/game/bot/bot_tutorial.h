#pragma once
// The bot in a lesson: it does what the hand shows, a tap on the mode switch button it points
// at, a hold on the slot it says to hold, and nothing else while the lesson holds the game
// frozen.
#include <optional>

#include "game/bot/bot_upgrades.h"

namespace game {

struct BotLessonMove {
  std::optional<BotUpgradeMove> move;  // empty: wait for the hand
};

// Set while a lesson runs with the game frozen; empty when no lesson asks anything.
std::optional<BotLessonMove> FindLessonMove(rs::World& world);

}  // namespace game
