/*
 * Reads a content folder through the game's own loaders and returns the faults as a list without
 * repeats. The loaders report through the log, which Collect turns into list entries, while the
 * checks written here add their lines directly. The order matters: the target tuning is needed to
 * count a level's coins, and the coins of the listed levels are needed to judge the prices. An
 * empty list means that nothing was reported.
 */
#include "app/content_check.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "game/bot/bot_skill.h"
#include "game/composition/environment_look.h"
#include "game/composition/game_templates.h"
#include "game/content/progress/game_documents.h"
#include "game/content/reading/enum_names.h"
#include "game/content/sound/sound_library.h"
#include "game/flow/levels/level_file.h"
#include "game/flow/levels/level_layout_check.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/world/currency/coin_tuning.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/target/target_tuning.h"
#include "game/world/weapon/weapon_templates.h"
#include "platform/audio/audio_system.h"
#include "platform/core/template_registry.h"
#include "platform/log/log.h"

namespace app {

// The checks read the game's own content types throughout.
using namespace game;  // NOLINT
namespace {

namespace fs = std::filesystem;

// Runs `read` and keeps every warning and error it logs.
void Collect(std::vector<std::string>& problems, const std::function<void()>& read) {
  // The capture has to be set up before `read` runs. Only the text of a line is kept, so a warning
  // and an error look alike in the result.
  rs::log::Capture capture(rs::log::Level::Warning);
  read();
  for (const rs::log::Line& line : capture.Lines()) problems.push_back(line.text);
}

// The most coins a level can pay: every enemy's drop and every box's coins, as placed.
int CoinsOf(const LevelDescription& level, const TargetTuning& targets) {
  // Only the names in these two maps pay. A new kind of enemy or box that drops coins must be
  // added here, or its coins count as 0 and fair prices may be reported as too high. A value given
  // in the placement wins over the one in the tuning.
  const std::map<std::string, const EnemyKindTuning*> enemies = {
      {"Enemy", &targets.enemy}, {"EnemyHelmet", &targets.enemyHelmet}, {"EnemyHeavy", &targets.enemyHeavy}};
  const std::map<std::string, const MoneyBoxTuning*> boxes = {{"Chest", &targets.chest}, {"Safe", &targets.safe}};
  int coins = 0;
  for (const StageDescription& stage : level.stages) {
    for (const PlacementDescription& e : stage.enemies)
      if (auto it = enemies.find(e.templateName); it != enemies.end())
        coins += e.values.dropMoneyCount.value_or(it->second->dropMoneyCount);
    for (const PlacementDescription& b : stage.moneyBoxes) {
      if (auto it = boxes.find(b.templateName); it != boxes.end()) {
        const MoneyBoxTuning& t = *it->second;
        // A box pays once per point of health and once more when it breaks. With health 5, 2 coins
        // per damage and 10 on breaking it pays 10 + 5 * 2 = 20. The cast drops a fraction, so a
        // placed health of 4.5 counts as 4 hits.
        const int hits = static_cast<int>(b.values.maxHealth.value_or(static_cast<float>(t.maxHealth)));
        coins += b.values.onDieMoneyCount.value_or(t.onDieMoneyCount) +
                 hits * b.values.moneyCountPerDamage.value_or(t.moneyCountPerDamage);
      }
    }
  }
  return coins;
}

// The path in each message leads to the entry in the file: the third enemy of the first stage is
// "stages[0].enemies[2].template". Indexes count from 0, as in JSON.
void CheckTemplates(const LevelDescription& level, const std::string& source, const rs::TemplateRegistry& known,
                    std::vector<std::string>& problems) {
  const auto check = [&](const std::vector<PlacementDescription>& list, const std::string& path) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!known.Has(list[i].templateName))
        problems.push_back(
            fmt::format("{}: {}[{}].template: unknown template \"{}\"", source, path, i, list[i].templateName));
  };
  check(level.props, "props");
  for (size_t s = 0; s < level.stages.size(); ++s) {
    check(level.stages[s].enemies, fmt::format("stages[{}].enemies", s));
    check(level.stages[s].moneyBoxes, fmt::format("stages[{}].moneyBoxes", s));
  }
}

// A part level no player can ever pay for: more than every listed level pays together.
void CheckPrices(const WeaponUpgradePriceConfig& prices, int coinsOfTheList, std::vector<std::string>& problems) {
  const std::string source(WeaponUpgradePriceConfig::kAuthoredFile);
  for (WeaponKey weapon : {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE}) {
    for (WeaponPartType part : kUpgradeableParts) {
      const std::vector<int32_t> levels = prices.GetPriceConfig(weapon, part).priceLevel;
      // Entry 0 is not checked, so a list of one entry or none passes without a word.
      for (size_t l = 1; l < levels.size(); ++l) {
        const std::string where = fmt::format("{}: {} {} level {}", source, EnumName(weapon), EnumName(part), l);
        if (levels[l] <= 0) problems.push_back(where + ": a price must be at least 1");
        // Each price is compared by itself, not added to the others. With 500 coins in all, a
        // price of 500 passes and 501 is reported. When no listed level could be counted the total
        // is 0, and every price above 0 is reported.
        if (levels[l] > coinsOfTheList)
          problems.push_back(fmt::format("{}: {} is more than the {} coins all listed levels pay together", where,
                                         levels[l], coinsOfTheList));
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckContent(const fs::path& folder) {
  std::vector<std::string> problems;
  GameDocuments assets;
  Collect(problems, [&] {
    assets.gameData.LoadAuthored(folder / GameData::kAuthoredFile);
    assets.levelConfig.LoadAuthored(folder / LevelConfig::kAuthoredFile);
    assets.weaponConfig.LoadAuthored(folder / WeaponConfig::kAuthoredFile);
    assets.weaponUpgradePriceConfig.LoadAuthored(folder / WeaponUpgradePriceConfig::kAuthoredFile);
  });
  TargetTuning targets;
  Collect(problems, [&] {
    // `targets` is declared outside the lambda because CoinsOf needs it for each level further
    // down.
    targets = ReadTargetTuning(folder / kTargetTuningFile);
    PropTuning::Load(folder / PropTuning::kFile);
    ProjectileTuning::Load(folder / "templates/projectiles.json");
    CoinTuning::Load(folder / "templates/currency.json");
    LoadHudTuning(folder / HudTuning::kFile);
    // This registry and the audio system are dropped when the lambda ends. The reads are made for
    // what they log.
    rs::TemplateRegistry weapons;
    RegisterWeaponTemplates(weapons, folder / "templates/weapons.json");
    rs::audio::AudioSystem audio;
    LoadSounds(folder / kSoundsFile, audio);
    LoadBotSkill(folder / kBotSkillsFile, "expert");
  });
  // The names a level may place: the game's own templates (their tuning is checked above).
  rs::TemplateRegistry known;
  {
    // What registering logs here is captured and dropped, so it doesn't reach `problems`. The
    // block ends the capture before the levels are read.
    rs::log::Capture quiet(rs::log::Level::Warning);
    RegisterGameTemplates(known);
  }

  std::map<std::string, int> coinsByLevel;
  std::vector<fs::path> files;
  // With an error code a missing levels folder gives an empty walk and one problem line instead of
  // an exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder / "levels", error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) problems.push_back(fmt::format("levels: {}", error.message()));
  // A directory is listed in no set order; sorting keeps the report the same from one machine to
  // the next.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string source = "levels/" + file.filename().string();
    std::optional<LevelDescription> level;
    Collect(problems, [&] { level = LoadLevelFile(file); });
    // Whatever the loader logged is already collected. A level that didn't load gets no entry in
    // coinsByLevel, so it adds nothing to the total.
    if (!level) continue;
    CheckLevelLayout(*level, source, problems);
    CheckTemplates(*level, source, known, problems);
    Collect(problems, [&] { LoadEnvironmentLook(folder / EnvironmentLook::kFile, level->environment.theme); });
    // The key is the file name without its extension, "intro" for intro.json, and has to equal the
    // name used in levelList.
    coinsByLevel[file.stem().string()] = CoinsOf(*level, targets);
  }
  const std::vector<std::string>& list = assets.levelConfig.levelList;
  int coinsOfTheList = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // There are three outcomes: no file is a problem, a file that didn't load is passed over in
    // silence as it was dealt with above, and the rest add their coins. A level listed twice
    // counts twice.
    if (!fs::exists(LevelFilePath(folder, list[i])))
      problems.push_back(
          fmt::format("{}: levelList[{}]: no level file for \"{}\"", LevelConfig::kAuthoredFile, i, list[i]));
    else if (auto it = coinsByLevel.find(list[i]); it != coinsByLevel.end())
      coinsOfTheList += it->second;
  }
  CheckPrices(assets.weaponUpgradePriceConfig, coinsOfTheList, problems);
  // One theme's look is read once per level that uses it: say each fault once.
  std::vector<std::string> unique;
  // The first of equal lines stays, in the order found. The search looks only at `unique`, so the
  // strings already moved out of `problems` don't disturb it.
  for (std::string& p : problems)
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
  return unique;
}

}  // namespace app
