#pragma once
// The slips of a less practised player, applied by the autoplay bot at a few points of its
// play: a shot that lands beside what it aimed at (a head more often than a body), a reload
// noticed late, an upgrade screen left shut until something asks for it, a hold that lets go
// before the part is bought. With no
// handicap (the expert) it changes nothing and draws nothing from any generator, so the bot
// plays exactly as it always has.
#include <cstdint>

#include <glm/vec2.hpp>

#include "game/bot/bot_skill.h"
#include "platform/random/random.h"

namespace game {

class BotHandicap {
 public:
  // Its own generator, so the bot's own draws (tap pace, aim scatter) stay as they were.
  BotHandicap(const BotHandicaps& handicaps, uint32_t seed);
  // Starts its generator again, as the constructor would with `seed`.
  void Reseed(uint32_t seed);

  // Where a shot aimed at `aimed` goes; `isHead` when it was aimed at a head (its own chance).
  glm::vec2 Shot(glm::vec2 aimed, bool isHead);
  // Called every time the bot looks at its weapon; false until the reload has been noticed.
  bool NoticedReload(bool reloading, double now);
  // True once a hold that began at `heldSince` has lasted as long as this player holds.
  bool LetsGo(double heldSince, double now) const;
  bool OpensUpgradesAlone() const { return _handicaps.opensUpgradesAlone; }

 private:
  BotHandicaps _handicaps;
  rs::Random _random;
  double _reloadSeenAt = -1.0e9;  // the last moment the weapon was seen reloading
};

}  // namespace game
