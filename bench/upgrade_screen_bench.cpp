// The upgrade screen's cost over the busiest fight of the shipped levels: Level_15's first
// stage with its crowd walking and fighting, headless, once as it is and once with the screen
// open over it and a slot held, a coin flying every frame. To compare like with like the world
// behind the screen is kept at full speed (the screen alone would slow it to a tenth, which is
// cheaper). The player cannot die, and the held part's price is out of reach, so the hold never
// ends. Each iteration is one 1/60 s frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/composition/game_templates.h"
#include "game/composition/level_lifetime_scope.h"
#include "game/composition/level_scene.h"
#include "game/composition/runtime_systems.h"
#include "game/content/progress/data_assets.h"
#include "game/content/reading/content_path.h"
#include "game/content/signals/game_signals.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "game/world/player_health/player_health_controller.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/files/data_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Above every layer the game uses: the world runs at full speed whatever the screen asks.
constexpr int kFullSpeedLayer = rs::Clock::kSpeedLayers - 1;

// The save file and preferences of one run, removed afterwards.
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "railshot_upgrade_screen_bench";
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path Path() const { return path; }
  std::filesystem::path operator/(const char* name) const { return path / name; }
};

class LevelFight {
 public:
  explicit LevelFight(bool screen) {
    rs::Random::Shared().Seed(7);
    rs::DataFolder::Set(_folder.Path());
    rs::PreferenceStore::UseSharedFile(_folder / "preferences.json");
    game::AddRuntimeSystems(_world);
    _assets.Load(game::ContentPath(""));
    // The rifle's muzzle at a price nobody can reach.
    const auto prices = _folder / "prices.json";
    std::ofstream(prices) << R"({"prices": [{"weaponKey": "ASSAULT_RIFLE", "prices": [
        {"weaponPartType": "MUZZLE", "priceLevel": [0, 100000000]}]}]})";
    _assets.weaponUpgradePriceConfig.LoadAuthored(prices);
    _assets.gameData.currentWeapon = 2;
    _assets.gameData.currency = 50000000;
    game::RegisterGameTemplates(_world.Templates());
    _world.Scenes().Add("Level_15", [this](rs::World& w) { game::BuildLevelScene(w, std::string("Level_15"), _assets); });
    _world.LoadScene("Level_15");
    _world.FindComponent<game::PlayerHealthController>()->currentHealth = 1 << 30;
    Signals().StartLevel.Raise();
    for (int i = 0; i < 60 * 6; ++i) _world.Frame(kFrame);  // the crowd is out and fighting
    _world.GetClock().HoldSpeed(kFullSpeedLayer, 1.0f, 0.02f);
    game::WeaponUpgradePanel& panel = *_world.FindComponent<game::WeaponUpgradePanel>(/*includeInactive=*/true);
    if (screen) panel.Object().SetActive(true);
    _world.Frame(kFrame);
    if (screen) panel.GetUpgradeSlot(game::WeaponPartType::MUZZLE)->holdButton->OnPointerDown({});
    // Past the hold's wait, a step every frame; the same frames with or without the screen.
    for (int i = 0; i < 60 * 3; ++i) _world.Frame(kFrame);
    _flights = _world.FindComponent<game::CurrencyTransferAnimation>();
  }

  void Frame() { _world.Frame(kFrame); }
  int32_t Money() const { return _assets.gameData.currency; }
  size_t CoinsInFlight() const { return _flights ? _flights->activeCount() : 0; }

 private:
  game::GameSignals& Signals() {
    return *_world.FindComponent<game::LevelLifetimeScope>()->container()->Resolve<game::GameSignals>();
  }

  ScratchFolder _folder;
  game::DataAssets _assets;
  rs::World _world;
  game::CurrencyTransferAnimation* _flights = nullptr;
};

// Apart from the setup, so a profiler can be pointed at the measured frames alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] size_t MeasuredFrames(benchmark::State& state, LevelFight& fight) {
  size_t coins = 0;
  for (auto _ : state) {
    fight.Frame();
    coins += fight.CoinsInFlight();
  }
  return coins;
}

void Run(benchmark::State& state, bool screen) {
  LevelFight fight(screen);
  const int32_t money = fight.Money();
  const uint64_t start = rs::bench::AllocationCount();
  const size_t coins = MeasuredFrames(state, fight);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  state.counters["coins spent/frame"] =
      benchmark::Counter(static_cast<double>(money - fight.Money()), benchmark::Counter::kAvgIterations);
  state.counters["coins in flight"] = benchmark::Counter(static_cast<double>(coins), benchmark::Counter::kAvgIterations);
}

void BM_LevelFight(benchmark::State& state) { Run(state, /*screen=*/false); }
void BM_LevelFightUpgradeScreenHeld(benchmark::State& state) { Run(state, /*screen=*/true); }

// The same 10 s of fight each run, so the two compare frame for frame.
BENCHMARK(BM_LevelFight)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFightUpgradeScreenHeld)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
