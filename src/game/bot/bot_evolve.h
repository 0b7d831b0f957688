#pragma once
// The bot in an evolve stage: it opens the upgrade screen, holds the evolve slot until the
// weapon evolves, and waits while the evolve animation plays.
#include <optional>

#include "game/bot/bot_upgrades.h"

namespace game {

// The move an active evolve stage asks for before the weapon has changed: a tap on the mode
// switch button while the screen is closed, a hold on the evolve slot while it shows.
std::optional<BotUpgradeMove> FindEvolveMove(rs::World& world);

// True while the evolve animation plays.
bool EvolveAnimationPlaying(const rs::World& world);

}  // namespace game
