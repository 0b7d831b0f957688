#pragma once
// Level_15's first stage, headless, with its crowd out and fighting after 6 s: the shipped scene
// with its HUD and every runtime system as a level has them. The player cannot die. Optionally
// the upgrade screen is open over the fight with a slot held (its price out of reach), or the
// autoplay bot plays through the real input path (the crowd then cannot die either, so the
// fight stays the same however well the bot aims). Each Frame is one 1/60 s frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "game/content/progress/game_documents.h"
#include "platform/core/world.h"

namespace game {
class CurrencyTransferAnimation;
}

namespace rs::bench {

// The save file and preferences of one run, removed afterwards.
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "railshot_level_fight_bench";
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

class LevelFight {
 public:
  enum class Mode { Plain, UpgradeScreenHeld, Bot };
  explicit LevelFight(Mode mode);

  void Frame();
  int32_t Money() const { return _documents.gameData.currency; }
  size_t CoinsInFlight() const;
  rs::World& GetWorld() { return _world; }

 private:
  void Warm(int frames);

  ScratchFolder _folder;
  game::GameDocuments _documents;
  rs::World _world;
  game::CurrencyTransferAnimation* _flights = nullptr;
  bool _crowdImmortal = false;
};

}  // namespace rs::bench
