#include "game/bot/bot_handicap.h"

#include <cmath>

namespace game {
namespace {

// Keeps the handicap's draws apart from the bot's own generator seeded with the same number.
constexpr uint32_t kStreamSalt = 0x9e3779b9u;

}  // namespace

BotHandicap::BotHandicap(const BotHandicaps& handicaps, uint32_t seed)
    : _handicaps(handicaps), _random(seed ^ kStreamSalt) {}

glm::vec2 BotHandicap::Shot(glm::vec2 aimed, bool isHead) {
  if (!isHead || _handicaps.headMissChance <= 0.0f) return aimed;
  if (_random.Value01() >= _handicaps.headMissChance) return aimed;
  const float angle = _random.Range(0.0f, 6.2831853f);
  return aimed + glm::vec2(std::cos(angle), std::sin(angle)) * _handicaps.headMissPixels;
}

bool BotHandicap::NoticedReload(bool reloading, double now) {
  if (reloading) _reloadSeenAt = now;
  return !reloading && now - _reloadSeenAt >= _handicaps.reloadLateSeconds;
}

bool BotHandicap::LetsGo(double heldSince, double now) const {
  return _handicaps.holdSeconds > 0.0f && now - heldSince >= _handicaps.holdSeconds;
}

}  // namespace game
