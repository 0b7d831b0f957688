#pragma once
// What one level cost and paid, for the balance lab: how long each stage took, where the try
// was lost, the hits the player took, the shots and where they landed, the coins earned and
// spent (on parts and on the evolve), the money held at the start and the end, every part
// level bought with its price, and the cheapest part still for sale at the end. It watches the
// level from its start to its end by reading the saved progress and the player's health once a
// frame, and the level's events.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/progress/game_documents.h"
#include "platform/core/ref.h"

namespace rs {
class World;
}

namespace game {
class AutoplayBot;
class GameSignals;
}  // namespace game

namespace app {

struct PartBought {
  game::WeaponKey weapon = game::WeaponKey::NONE;
  game::WeaponPartType part = game::WeaponPartType::NONE;
  int level = 0;
  int price = 0;
  int moneyHeld = 0;  // before paying for it
};

struct LevelStats {
  std::vector<double> stageSeconds;  // game seconds of each stage reached, from the tap to play
  std::optional<int> failedStage;    // the stage (from 0) that was lost
  int damageTaken = 0;
  int64_t shots = 0;
  int hits = 0;      // of the bot's shots, those that landed on their target
  int headHits = 0;  // and on a head
  int coinsEarned = 0;
  int coinsSpentParts = 0;
  int coinsSpentEvolve = 0;
  int moneyAtStart = 0;
  int moneyAtEnd = 0;
  std::vector<PartBought> purchases;
  std::optional<int> cheapestPartLeft;  // money still missing for the cheapest part for sale
};

class LevelMeter : public rs::Tracked {
 public:
  LevelMeter(const game::GameDocuments& documents, std::shared_ptr<const game::AutoplayBot> bot)
      : _documents(documents), _bot(std::move(bot)) {}

  // A new level scene with its hub: the level's measures start.
  void Begin(rs::World& world, game::GameSignals& hub);
  // Once a frame while the level runs.
  void Sample(rs::World& world);
  // The level ended, won or lost: its measures.
  LevelStats End(rs::World& world, bool won);

 private:
  void CloseStage(double now);
  // The money still missing for the cheapest part of the weapon in hand that is for sale.
  std::optional<int> CheapestPartLeft(const rs::World& world) const;

  const game::GameDocuments& _documents;
  std::shared_ptr<const game::AutoplayBot> _bot;
  LevelStats _stats;
  bool _running = false;
  std::optional<double> _stageStart;  // game time the current stage began
  int _currency = 0;
  int _evolvePaid = 0;
  int _health = -1;
  int _botHits = 0;
  int _botHeadHits = 0;
};

}  // namespace app
