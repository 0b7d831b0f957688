#pragma once
// How well the autoplay bot plays: a named row of content/data/bot_skills.json ("novice",
// "casual", "expert"). A row sets the bot's pace and aim (its AutoplayTuning) and the slips a
// less practised player makes (its BotHandicaps). The expert row is the bot at its best: no
// handicap, and the tuning's own defaults.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bot/autoplay_tuning.h"

namespace game {

struct BotHandicaps {
  // Chance that a shot aimed at a head lands `headMissPixels` beside it instead (on the body,
  // or on nothing).
  float headMissChance = 0.0f;
  float headMissPixels = 0.0f;
  // Chance that any other shot lands `missPixels` beside the point aimed at (on another part of
  // the body, or on nothing): the aim scatter alone never misses.
  float missChance = 0.0f;
  float missPixels = 0.0f;
  // Real seconds after a reload ends before the player notices and shoots again.
  float reloadLateSeconds = 0.0f;
  // Whether it opens the upgrade screen when the mode switch button pulses, or only when a
  // lesson's hand (or an evolve stage) asks for it.
  bool opensUpgradesAlone = true;
  // Real seconds a hold on a slot lasts at most before the finger lets go (0: until bought).
  float holdSeconds = 0.0f;
};

struct BotSkill {
  AutoplayTuning tuning;
  BotHandicaps handicaps;
};

// The skill names the table must hold, weakest first.
inline constexpr std::string_view kBotSkillNames[] = {"novice", "casual", "expert"};
inline constexpr std::string_view kBotSkillsFile = "data/bot_skills.json";

// The row `name` of the table in `file`. Every fault is logged with the file and JSON path; a
// faulty or missing row gives nullopt.
std::optional<BotSkill> LoadBotSkill(const std::filesystem::path& file, std::string_view name);

}  // namespace game
