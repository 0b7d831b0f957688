/*
 * Sets up one run of the game, decides when it is over and writes its summary. The constructor
 * loads the documents and starts analytics, Compose then fills the world and loads the first
 * scene, and Done and Report read what has been noted since. The notes are in the LevelRecord
 * behind _levels, which is shared with the watcher components placed in the world. This class only
 * reads them.
 */
#include "app/game_app.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/level_end_watcher.h"
#include "app/level_file_watch.h"
#include "app/run_watchdog.h"
#include "game/bot/autoplay_bot.h"
#include "game/bot/bot_skill.h"
#include "game/bot/chaos_player.h"
#include "game/composition/game_scenes.h"
#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/content/reading/content_path.h"
#include "game/content/reading/enum_names.h"
#include "game/content/sound/sound_library.h"
#include "game/flow/levels/level_dice.h"
#include "game/hud/panels/pause_card.h"
#include "game/widgets/hud_icons.h"
#include "platform/animation/controller_loader.h"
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
namespace {

nlohmann::ordered_json StatsJson(const LevelStats& s) {
  // Made an array from the start, so that a level without purchases prints [] and not null.
  nlohmann::ordered_json purchases = nlohmann::ordered_json::array();
  for (const PartBought& p : s.purchases)
    purchases.push_back({{"weapon", game::EnumName(p.weapon)},
                         {"part", game::EnumName(p.part)},
                         {"level", p.level},
                         {"price", p.price},
                         {"moneyHeld", p.moneyHeld}});
  // A missing value becomes JSON null, so the key is there in every entry.
  const auto optional = [](const std::optional<int>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
  };
  return {{"stageSeconds", s.stageSeconds},
          {"failedStage", optional(s.failedStage)},
          {"damageTaken", s.damageTaken},
          {"shots", s.shots},
          {"hits", s.hits},
          {"headHits", s.headHits},
          {"coinsEarned", s.coinsEarned},
          {"coinsSpentParts", s.coinsSpentParts},
          {"coinsSpentEvolve", s.coinsSpentEvolve},
          {"moneyAtStart", s.moneyAtStart},
          {"moneyAtEnd", s.moneyAtEnd},
          {"purchases", purchases},
          {"cheapestPartLeft", optional(s.cheapestPartLeft)}};
}

}  // namespace

// _errors is declared before _documents and so exists before this body runs: errors logged while
// the documents load also end up in the report.
GameApp::GameApp(const Options& options) : _options(options) {
  // The installed content, like every other content file (not the source tree built from).
  rs::anim::ControllerLibrary::Default().SetFolder(game::ContentPath("animation"));
  _documents.Load(game::ContentPath(""));
  Corvale::Analytics::Initialize(
      rs::PreferenceStore::Shared(),
      rs::DataFolder::SavingEnabled() ? rs::DataFolder::File(Corvale::Analytics::kEventsFileName) : "",
      rs::Random::Shared());
}

GameApp::~GameApp() {
  // Members are destroyed after this body. Without the reset the debug pages would outlive the
  // analytics shutdown.
  _debugPages.reset();
  Corvale::Analytics::Shutdown();
}

void GameApp::Compose(rs::World& world) {
  game::RequireRuntimeSystems(world);
  game::RegisterGameIcons();
  game::RegisterGameTemplates(world.Templates());
  // A seeded run rolls fresh dice for every level attempt, so levels can be measured one by one.
  const auto dice = _options.seed ? std::make_shared<game::LevelDice>(*_options.seed) : nullptr;
  // The scenes get the same dice object as the bot below. Without --seed it is null.
  game::RegisterGameScenes(world, _documents, dice);
  game::LoadSounds(world.System<rs::audio::AudioSystem>());
  Corvale::InterstitialOverlay::Create(world, _options.headless);
  game::BuildPauseCard(world);
  rs::debug::DebugPanel& panel = world.System<rs::debug::DebugPanel>();
  // The panel is only ever switched on here; without --debug it keeps the state it already had.
  if (_options.debug) panel.SetEnabled(true);
  _debugPages = std::make_unique<Corvale::DebugPages>(panel);
  // Stays null without --autoplay and also with --chaos, so the LevelMeter below may be given no
  // bot.
  std::shared_ptr<const game::AutoplayBot> bot;
  if (_options.autoplay && _options.chaos)
    game::InstallChaosPlayer(world, _options.seed.value_or(rs::Random::kDefaultSeed));
  else if (_options.autoplay)
    bot = InstallBot(world, dice);
  rs::SceneObject& watcher = world.CreateObject("LevelEndWatcher");
  // The watcher records level after level, so it has to survive the scene changes between them.
  world.DontDestroyOnLoad(watcher);
  watcher.AddComponent<LevelEndWatcher>(_levels, std::make_unique<LevelMeter>(_documents, bot));
  if (_options.headless) watcher.AddComponent<RunWatchdog>(_levels, _documents.gameData, _options);
  if (_options.watch) watcher.AddComponent<LevelFileWatch>(game::ContentPath(""));
  world.LoadScene(0);
}

std::shared_ptr<const game::AutoplayBot> GameApp::InstallBot(rs::World& world,
                                                             const std::shared_ptr<const game::LevelDice>& dice) const {
  // Without --seed the bot gets the fixed default seed, as the chaos player does in Compose. An
  // empty skill and a skill that fails to load both end in the default tuning and handicaps; only
  // a loaded row brings its own.
  const uint32_t seed = _options.seed.value_or(rs::Random::kDefaultSeed);
  if (_options.skill.empty()) return game::InstallAutoplayBot(world, seed, {}, {}, dice);
  std::optional<game::BotSkill> skill = game::LoadBotSkill(game::ContentPath(game::kBotSkillsFile), _options.skill);
  // A faulty table has been logged; the bot then plays at its best.
  if (!skill) return game::InstallAutoplayBot(world, seed, {}, {}, dice);
  return game::InstallAutoplayBot(world, seed, skill->tuning, skill->handicaps, dice);
}

bool GameApp::Done() const {
  // These two stops apply to headless runs alone. With a window an unloadable level does not end
  // the run.
  if (_options.headless && (!_levels->unloadable.empty() || _levels->stuck)) return true;
  const auto won =
      std::count_if(_levels->ended.begin(), _levels->ended.end(), [](const EndedLevel& l) { return l.won; });
  if (_options.wins && won >= *_options.wins) return true;
  // `ended` holds failed levels too, while the wins above count only won ones. With --levels 3
  // --wins 2, two wins in a row stop the run after two levels; a win and two failures stop it
  // after three. Unloadable levels count towards neither.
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
  Json stats = Json::array();
  // Walks the same list in the same order as "levels", so entry i of both arrays is about the same
  // level.
  for (const EndedLevel& level : _levels->ended) stats.push_back(StatsJson(level.stats));
  report["levelStats"] = stats;
  Json unloadable = Json::array();
  for (const UnloadableLevel& level : _levels->unloadable)
    unloadable.push_back({{"scene", level.scene}, {"problems", level.problems}});
  report["unloadableLevels"] = unloadable;
  report["shotsFired"] = _levels->shotsFired;
  Json feedback = Json::object();
  // The index is the enum's value: slot k counts the kind whose value is k, which is also how
  // LevelEndWatcher fills the array. This relies on the values running from 0 without gaps.
  for (size_t kind = 0; kind < _levels->feedback.size(); ++kind)
    feedback[std::string(game::EnumName(static_cast<game::FeedbackKind>(kind)))] = _levels->feedback[kind];
  report["feedback"] = feedback;
  // The key is left out when the run wasn't stuck, unlike the lists, which are written even when
  // empty.
  if (_levels->stuck) report["stuck"] = ToJson(*_levels->stuck);

  const game::GameData& data = _documents.gameData;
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
  // Each line is JSON text already. Parsing it puts an object in the report instead of a quoted
  // string; text that isn't JSON would throw here.
  for (const std::string& line : Corvale::Analytics::SentEvents()) analytics.push_back(Json::parse(line));
  report["analytics"] = analytics;
  report["errors"] = _errors.Errors();
  return report.dump(2) + "\n";
}

// With no report file asked for there is nothing to do, and that counts as success. False
// therefore means that the write failed.
bool GameApp::WriteReport(const RunSummary& run) const {
  if (_options.reportFile.empty()) return true;
  return rs::files::WriteAtomic(_options.reportFile, Report(run));
}

}  // namespace app
