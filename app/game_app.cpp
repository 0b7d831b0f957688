#include "app/game_app.h"

#include <nlohmann/json.hpp>

#include "app/level_end_watcher.h"
#include "app/run_watchdog.h"
#include "game/bot/autoplay_bot.h"
#include "game/bot/chaos_player.h"
#include "game/composition/game_scenes.h"
#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "game/content/reading/enum_names.h"
#include "game/content/sound/sound_library.h"
#include "game/hud/panels/pause_card.h"
#include "game/widgets/hud_icons.h"
#include "platform/audio/audio_system.h"
#include "platform/debug/debug_panel.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/prefs/preference_store.h"
#include "platform/publisher/analytics.h"
#include "platform/publisher/debug_pages.h"
#include "platform/publisher/interstitial_overlay.h"
#include "platform/random/random.h"

namespace app {

GameApp::GameApp(const Options& options) : _options(options) {
  _assets.Load(game::ContentPath(""));
  Corvale::Analytics::Initialize(rs::PreferenceStore::Shared(),
                                 rs::DataFolder::File(Corvale::Analytics::kEventsFileName), rs::Random::Shared());
}

GameApp::~GameApp() {
  _debugPages.reset();
  Corvale::Analytics::Shutdown();
}

void GameApp::Compose(rs::World& world) {
  game::RequireRuntimeSystems(world);
  game::RegisterGameIcons();
  game::RegisterGameTemplates(world.Templates());
  game::RegisterGameScenes(world, _assets);
  game::LoadSounds(world.System<rs::audio::AudioSystem>());
  Corvale::InterstitialOverlay::Create(world, _options.headless);
  game::BuildPauseCard(world);
  rs::debug::DebugPanel& panel = world.System<rs::debug::DebugPanel>();
  if (_options.debug) panel.SetEnabled(true);
  _debugPages = std::make_unique<Corvale::DebugPages>(panel);
  rs::SceneObject& watcher = world.CreateObject("LevelEndWatcher");
  world.DontDestroyOnLoad(watcher);
  watcher.AddComponent<LevelEndWatcher>(_levels);
  if (_options.headless) watcher.AddComponent<RunWatchdog>(_levels, _assets.gameData, _options);
  const uint32_t seed = _options.seed.value_or(rs::Random::kDefaultSeed);
  if (_options.autoplay && _options.chaos) game::InstallChaosPlayer(world, seed);
  else if (_options.autoplay) game::InstallAutoplayBot(world, seed);
  world.LoadScene(0);
}

bool GameApp::Done() const {
  if (_options.headless && (!_levels->unloadable.empty() || _levels->stuck)) return true;
  return _options.levels && static_cast<int>(_levels->ended.size()) >= *_options.levels;
}

std::string GameApp::Report(const RunSummary& run) const {
  using Json = nlohmann::ordered_json;
  Json report;
  report["frames"] = run.frames;
  report["realSeconds"] = run.realSeconds;
  report["gameSeconds"] = run.gameSeconds;
  report["wallSeconds"] = run.wallSeconds;
  Json levels = Json::array();
  for (const EndedLevel& level : _levels->ended)
    levels.push_back({{"scene", level.scene},
                      {"result", level.won ? "won" : "failed"},
                      {"gameSeconds", level.gameSeconds},
                      {"realSeconds", level.realSeconds},
                      {"wallSeconds", level.wallSeconds}});
  report["levels"] = levels;
  Json unloadable = Json::array();
  for (const UnloadableLevel& level : _levels->unloadable)
    unloadable.push_back({{"scene", level.scene}, {"problems", level.problems}});
  report["unloadableLevels"] = unloadable;
  report["shotsFired"] = _levels->shotsFired;
  if (_levels->stuck) report["stuck"] = ToJson(*_levels->stuck);

  const game::GameData& data = _assets.gameData;
  Json progresses = Json::array();
  for (const game::PurchaseProgress& p : data.purchaseProgresses)
    progresses.push_back({{"weaponPartType", game::EnumName(p.weaponPartType)}, {"currentMoney", p.currentMoney}});
  report["gameData"] = {{"currentWeapon", data.currentWeapon},
                        {"activatedWeaponParts", data.activatedWeaponParts},
                        {"purchaseProgresses", progresses},
                        {"purchaseEvolveProgress", data.purchaseEvolveProgress},
                        {"currency", data.currency},
                        {"currentLevel", data.currentLevel},
                        {"tempEvolvePrice", data.tempEvolvePrice}};

  Json analytics = Json::array();
  for (const std::string& line : Corvale::Analytics::SentEvents()) analytics.push_back(Json::parse(line));
  report["analytics"] = analytics;
  report["errors"] = _errors.Errors();
  return report.dump(2) + "\n";
}

bool GameApp::WriteReport(const RunSummary& run) const {
  if (_options.reportFile.empty()) return true;
  return rs::files::WriteAtomic(_options.reportFile, Report(run));
}

}  // namespace app
