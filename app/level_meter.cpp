/*
 * Measures one level between Begin and End, with Sample called each frame in between. Shots,
 * purchases and stage ends arrive through the hub's events, while coins and damage come from
 * comparing each sample with the one before. The bot's hits are the difference between its counts
 * at the start and at the end. End takes a last sample, closes a lost stage and returns a copy of
 * the stats.
 */
#include "app/level_meter.h"

#include <algorithm>

#include "game/bot/autoplay_bot.h"
#include "game/content/signals/game_signals.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"

namespace app {

void LevelMeter::Begin(rs::World& world, game::GameSignals& hub) {
  const game::GameData& data = _documents.gameData;
  _stats = LevelStats{};
  _stats.moneyAtStart = data.currency;
  _currency = data.currency;
  _evolvePaid = data.purchaseEvolveProgress;
  // No health has been seen yet: the first reading becomes the baseline and does not count as
  // damage.
  _health = -1;
  _stageStart.reset();
  _running = true;
  if (_bot) {
    // Baselines for the bot's running counts, which End subtracts: 40 hits now and 55 at the end
    // give 15 for this level.
    _botHits = _bot->hitCount();
    _botHeadHits = _bot->headHitCount();
  }
  const rs::Clock& clock = world.GetClock();
  // The handlers keep a reference to the world's clock, so the clock has to live as long as they
  // can be called.
  hub.OnLevelStarted.Subscribe(this, &_stats, [this, &clock] { _stageStart = clock.GameTime(); });
  hub.OnStageSucceed.Subscribe(this, &_stats, [this, &clock] { CloseStage(clock.GameTime()); });
  hub.OnPlayerWeaponFired.Subscribe(this, &_stats.shots, [this] { ++_stats.shots; });
  hub.OnPlayerWeaponDataUpgraded.Subscribe(
      this, &_stats.purchases, [this](game::WeaponKey weapon, game::WeaponPartType part) {
        const game::GameData& data = _documents.gameData;
        const int level = data.activatedWeaponParts[static_cast<size_t>(part)];
        const auto prices = _documents.weaponUpgradePriceConfig.GetPriceConfig(weapon, part).priceLevel;
        // The part's activated level is the index of its price; a level outside the price list is
        // noted with price 0.
        const int price =
            level >= 0 && static_cast<size_t>(level) < prices.size() ? prices[static_cast<size_t>(level)] : 0;
        // The price is added back on the reckoning that the currency has already been reduced: 70
        // left after a price of 30 gives 100 held.
        _stats.purchases.push_back({weapon, part, level, price, data.currency + price});
      });
}

void LevelMeter::CloseStage(double now) {
  // The end of one stage is the start of the next: a level started at 10 s with successes at 25 s
  // and 45 s gives 15 and 20. With no start noted, no length is recorded.
  if (_stageStart) _stats.stageSeconds.push_back(now - *_stageStart);
  _stageStart = now;
}

void LevelMeter::Sample(rs::World& world) {
  if (!_running) return;
  const game::GameData& data = _documents.gameData;
  // The net change since the last sample: positive when money went out, negative when it came in.
  const int spent = _currency - data.currency;
  // A fall in the evolve progress counts as nothing paid, not as a negative payment.
  const int towardsEvolve = std::max(0, data.purchaseEvolveProgress - _evolvePaid);
  if (spent < 0) {
    _stats.coinsEarned -= spent;
  } else if (spent > 0) {
    // The evolve's share is what its progress grew by, capped at the money that left; the rest
    // went on parts. With 50 spent and progress up by 30, the evolve gets 30 and parts get 20.
    const int evolve = std::min(spent, towardsEvolve);
    _stats.coinsSpentEvolve += evolve;
    _stats.coinsSpentParts += spent - evolve;
  }
  _currency = data.currency;
  _evolvePaid = data.purchaseEvolveProgress;
  if (const auto* health = world.FindComponent<game::PlayerHealthController>()) {
    // Drops alone are added. Healing just raises the baseline, so health going 100, 60, 80, 70
    // makes 50 damage.
    if (_health >= 0 && health->currentHealth < _health) _stats.damageTaken += _health - health->currentHealth;
    _health = health->currentHealth;
  }
}

LevelStats LevelMeter::End(rs::World& world, bool won) {
  // Must come before the flag is cleared, since Sample does nothing once the meter has stopped; it
  // picks up changes made after the last frame's sample.
  Sample(world);
  _running = false;
  // A won level's stages have all closed; a lost one ends inside the stage it lost.
  if (!won) {
    // Read before CloseStage adds the lost stage's own time: with two stages closed, the lost one
    // has index 2.
    _stats.failedStage = static_cast<int>(_stats.stageSeconds.size());
    CloseStage(world.GetClock().GameTime());
  }
  _stats.moneyAtEnd = _documents.gameData.currency;
  if (_bot) {
    _stats.hits = _bot->hitCount() - _botHits;
    _stats.headHits = _bot->headHitCount() - _botHeadHits;
  }
  _stats.cheapestPartLeft = CheapestPartLeft(world);
  return _stats;
}

std::optional<int> LevelMeter::CheapestPartLeft(const rs::World& world) const {
  const auto* gun = world.FindComponent<game::PlayerGunController>();
  const game::WeaponRoot* weapon = gun ? gun->currentWeapon.Get() : nullptr;
  if (!weapon) return std::nullopt;
  const game::GameData& data = _documents.gameData;
  std::optional<int> cheapest;
  for (game::WeaponPartType part : game::kUpgradeableParts) {
    const int level = data.activatedWeaponParts[static_cast<size_t>(part)];
    const auto prices = _documents.weaponUpgradePriceConfig.GetPriceConfig(weapon->weaponKey, part).priceLevel;
    // The part for sale is the one after the current level, so a part at level 2 needs at least
    // four prices; with three it is at its top and is skipped.
    if (level < 0 || static_cast<size_t>(level) + 1 >= prices.size()) continue;
    int paid = 0;
    for (const game::PurchaseProgress& p : data.purchaseProgresses)
      if (p.weaponPartType == part) paid = p.currentMoney;
    // Money already put towards the part counts: a price of 100 with 30 paid leaves 70, and paying
    // more than the price leaves 0.
    const int missing = std::max(0, prices[static_cast<size_t>(level) + 1] - paid);
    if (!cheapest || missing < *cheapest) cheapest = missing;
  }
  // Stays empty when no part has a further level to buy.
  return cheapest;
}

}  // namespace app
