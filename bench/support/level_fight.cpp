#include "support/level_fight.h"

#include <fstream>
#include <string>
#include <vector>

#include "game/bot/autoplay_bot.h"
#include "game/composition/game_templates.h"
#include "game/composition/level_lifetime_scope.h"
#include "game/composition/level_scene.h"
#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "game/content/signals/game_signals.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/enemy.h"
#include "platform/di/container.h"
#include "platform/files/data_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"

namespace rs::bench {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Above every layer the game uses: the world runs at full speed whatever the screen asks.
constexpr int kFullSpeedLayer = rs::Clock::kSpeedLayers - 1;
constexpr int kToughness = 1 << 30;
constexpr uint32_t kBotSeed = 1;
}  // namespace

LevelFight::LevelFight(Mode mode) {
  rs::Random::Shared().Seed(7);
  rs::DataFolder::Set(_folder.path);
  rs::PreferenceStore::UseSharedFile(_folder.path / "preferences.json");
  game::AddRuntimeSystems(_world);
  _documents.Load(game::ContentPath(""));
  if (mode == Mode::UpgradeScreenHeld) {
    // The rifle's muzzle at a price nobody can reach.
    const auto prices = _folder.path / "prices.json";
    std::ofstream(prices) << R"({"prices": [{"weaponKey": "ASSAULT_RIFLE", "prices": [
        {"weaponPartType": "MUZZLE", "priceLevel": [0, 100000000]}]}]})";
    _documents.weaponUpgradePriceConfig.LoadAuthored(prices);
    _documents.gameData.currentWeapon = 2;
    _documents.gameData.currency = 50000000;
  }
  game::RegisterGameTemplates(_world.Templates());
  _world.Scenes().Add("Level_15",
                      [this](rs::World& w) { game::BuildLevelScene(w, std::string("Level_15"), _documents); });
  _world.LoadScene("Level_15");
  _world.FindComponent<game::PlayerHealthController>()->currentHealth = kToughness;
  _world.FindComponent<game::LevelLifetimeScope>()->container()->Resolve<game::GameSignals>()->StartLevel.Raise();
  if (mode == Mode::Bot) {
    game::InstallAutoplayBot(_world, kBotSeed);
    _crowdImmortal = true;
  }
  Warm(60 * 6);  // the crowd is out and fighting
  _world.GetClock().HoldSpeed(kFullSpeedLayer, 1.0f, 0.02f);
  game::WeaponUpgradePanel& panel = *_world.FindComponent<game::WeaponUpgradePanel>(/*includeInactive=*/true);
  if (mode == Mode::UpgradeScreenHeld) panel.Object().SetActive(true);
  Warm(1);
  if (mode == Mode::UpgradeScreenHeld)
    panel.GetUpgradeSlot(game::WeaponPartType::MUZZLE)->holdButton->OnPointerDown({});
  // Past the hold's wait, a step every frame; the same frames whatever the mode.
  Warm(60 * 3);
  // The bot's fight runs on until every pool has grown to its peak (the tweens of the damage
  // flash, each effect's particles), so what is measured is a warm frame.
  if (mode == Mode::Bot) Warm(60 * 20);
  _flights = _world.FindComponent<game::CurrencyTransferAnimation>();
}

void LevelFight::Warm(int frames) {
  std::vector<game::Enemy*> enemies;
  for (int i = 0; i < frames; ++i) {
    if (_crowdImmortal) {
      // Each enemy as it comes out, before the bot's first shot can reach it.
      enemies.clear();
      _world.FindComponents(enemies);
      for (game::Enemy* enemy : enemies) enemy->maxHealth = enemy->currentHealth = kToughness;
    }
    _world.Frame(kFrame);
  }
}

void LevelFight::Frame() { _world.Frame(kFrame); }

size_t LevelFight::CoinsInFlight() const { return _flights ? _flights->activeCount() : 0; }

}  // namespace rs::bench
