#pragma once
// How the autoplay bot uses the upgrade screen: when the mode switch button pulses it opens the
// screen; on the open screen it holds a slot it can pay for until that level is bought, then
// the next, and once nothing is left to buy it closes the screen again with the same button
// (unless the screen opened by itself at the end of a level, which closes it on its own). In an
// evolve stage it opens the screen, holds the evolve slot until the weapon evolves and waits
// out the evolve animation; the screen that opens again after it is used and closed as above.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace rs {
class World;
}

namespace game {

struct BotUpgradeMove {
  enum class Kind { Tap, Hold };
  Kind kind = Kind::Tap;
  glm::vec2 screen{0.0f};
  rs::Ref<rs::Component> slot;  // the upgrade or evolve slot to hold
};

// What the upgrade screen asks of the bot now, if anything: a tap on the mode switch button or
// a hold on a slot. Without `opensAlone` a pulsing button is left alone: the screen opens only
// when an evolve stage, a lesson or the level's end asks for it.
std::optional<BotUpgradeMove> FindUpgradeMove(rs::World& world, bool opensAlone = true);

// True while `slot` (an upgrade or the evolve slot) should stay held: it is open and still
// being paid.
bool KeepHolding(const rs::World& world, const rs::Component* slot);

// A tap on the mode switch button, when it can take one.
std::optional<BotUpgradeMove> TapModeSwitch(rs::World& world);

// The centre of `widget` on the screen, while it shows.
std::optional<glm::vec2> ScreenPoint(const rs::Component& widget);

// True while the upgrade screen is open.
bool UpgradeScreenOpen(const rs::World& world);

}  // namespace game
