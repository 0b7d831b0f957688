#pragma once
// The autoplay bot: plays the game through the pointer as a quick human would. It taps the
// tap-to-play prompt, shoots what it sees (heads first), and presses the result panels' buttons
// and any error screen's or advert's button. Every tap is a press on one frame and a release
// on the next, a few taps a second; shots also wait out the weapon's cooldown and reload, and
// the aim scatters a little by its own seeded randomness. When the mode switch button pulses it
// opens the upgrade screen, holds each slot it can pay for until that level is bought, and
// closes the screen again. In a lesson it does what the hand shows, once it has seen it.
// Given a seeded run's level dice, its generators start again from each attempt's seed.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/bot/autoplay_tuning.h"
#include "game/bot/bot_handicap.h"
#include "game/bot/bot_sight.h"
#include "game/bot/bot_upgrades.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/input/bot_input_source.h"
#include "platform/random/random.h"

namespace rs {
class World;
}

namespace game {

class LevelDice;
class WeaponRoot;

class AutoplayBot {
 public:
  AutoplayBot(rs::World& world, uint32_t seed, const AutoplayTuning& tuning = {}, const BotHandicaps& handicaps = {});

  // Follows the level attempts `dice` rolls (a seeded run).
  void FollowDice(std::shared_ptr<const LevelDice> dice) { _dice = std::move(dice); }

  // The pointer for this frame.
  rs::input::BotPointer Think(const rs::input::PollContext& context);

  // Shots taken so far (presses aimed at a target).
  int shotCount() const { return _shotCount; }
  // Of those, the shots whose point lands on their target, and on a head.
  int hitCount() const { return _hitCount; }
  int headHitCount() const { return _headHitCount; }

  // For a player that sometimes does something else (the chaos player): true while the bot's
  // finger is up, and a way to make it lift the finger off a hold it has not finished.
  bool isIdle() const { return !_pointer.held && !_holding; }
  void LetGo();

 private:
  // Starts the generators from the current attempt's seed when a new attempt has begun.
  void FollowRolls();
  rs::input::BotPointer Press(glm::vec2 screen, double now);
  // A tap, or the start of a hold on a slot.
  rs::input::BotPointer Act(const BotUpgradeMove& move, double now);
  // True once `what` (a prompt, or what a lesson's hand points at) has been in sight for the
  // bot's reaction time.
  bool Reacted(rs::Tracked* what, double now);
  // The weapon in hand when it can fire now, else null.
  WeaponRoot* ReadyWeapon(double now);
  glm::vec2 Aim(const rs::Camera& camera, const BotShot& shot);
  // Counts where a shot at `screen` lands; `moved` when a handicap took it off the aimed point.
  void Tally(const rs::Camera& camera, const BotShot& shot, glm::vec2 screen, bool moved);

  rs::World& _world;
  AutoplayTuning _tuning;
  rs::Random _random;
  BotHandicap _handicap;
  BotSight _sight;
  std::shared_ptr<const LevelDice> _dice;
  uint32_t _rollsSeen = 0;
  rs::input::BotPointer _pointer;
  double _nextTapTime = 0.0;        // real clock
  double _nextShotGameTime = 0.0;   // game clock: the weapon's cooldown
  rs::Ref<rs::Component> _holding;  // the upgrade or evolve slot held down, if any
  rs::Ref<rs::Tracked> _seen;       // the prompt or pointed-at widget last seen, and since when
  double _seenAt = 0.0;
  double _heldAt = 0.0;  // when the hold began
  int _shotCount = 0;
  int _hitCount = 0;
  int _headHitCount = 0;
};

// Makes the world's pointer the bot's. The bot lives as long as the input source; the app
// keeps the returned handle to read its tallies.
std::shared_ptr<const AutoplayBot> InstallAutoplayBot(rs::World& world, uint32_t seed,
                                                      const AutoplayTuning& tuning = {},
                                                      const BotHandicaps& handicaps = {},
                                                      std::shared_ptr<const LevelDice> dice = nullptr);

}  // namespace game
