/*
 * Bends the bot's play with a private random stream, so that the same seed gives the same slips,
 * and with times passed in by the caller.
 */
#include "game/bot/bot_handicap.h"

#include <cmath>

namespace game {
namespace {

// Keeps the handicap's draws apart from the bot's own generator seeded with the same number.
constexpr uint32_t kStreamSalt = 0x9e3779b9u;

}  // namespace

BotHandicap::BotHandicap(const BotHandicaps& handicaps, uint32_t seed)
    : _handicaps(handicaps), _random(seed ^ kStreamSalt) {}

void BotHandicap::Reseed(uint32_t seed) { _random.Seed(seed ^ kStreamSalt); }

glm::vec2 BotHandicap::Shot(glm::vec2 aimed, bool isHead) {
  const float chance = isHead ? _handicaps.headMissChance : _handicaps.missChance;
  // A zero chance returns before any draw. With a chance of 0.25, a draw of 0.1 misses and a draw
  // of 0.25 goes where it was aimed.
  if (chance <= 0.0f || _random.Value01() >= chance) return aimed;
  const float angle = _random.Range(0.0f, 6.2831853f);
  const float pixels = isHead ? _handicaps.headMissPixels : _handicaps.missPixels;
  // Only the direction is random: the miss lies exactly `pixels` from the aim.
  return aimed + glm::vec2(std::cos(angle), std::sin(angle)) * pixels;
}

bool BotHandicap::NoticedReload(bool reloading, double now) {
  // Each look during a reload moves the stamp, so the delay runs from the last such look: seen at
  // 10.0 with 0.4 to wait, shots resume at 10.4.
  if (reloading) _reloadSeenAt = now;
  return !reloading && now - _reloadSeenAt >= _handicaps.reloadLateSeconds;
}

bool BotHandicap::LetsGo(double heldSince, double now) const {
  return _handicaps.holdSeconds > 0.0f && now - heldSince >= _handicaps.holdSeconds;
}

}  // namespace game
