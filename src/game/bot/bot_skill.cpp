#include "game/bot/bot_skill.h"

#include <algorithm>

#include "game/content/reading/content_reader.h"
#include "platform/log/log.h"

namespace game {
namespace {

constexpr auto kAutoplayTuningTable = GAME_TUNING_TABLE(AutoplayTuning, GAME_AUTOPLAY_TUNING);
constexpr auto kBotHandicapsTuningTable = GAME_TUNING_TABLE(BotHandicaps, GAME_BOT_HANDICAPS_TUNING);

// A skill row names every value of both tables.
void ReadSkill(ContentObject& row, BotSkill& skill) {
  AutoplayTuning& t = skill.tuning;
  ReadTuning(row, kAutoplayTuningTable, t, Need::Required);
  if (t.tapIntervalMax < t.tapIntervalMin)
    row.Reader().Error(row.PathOf("tapIntervalMax"), "must be at least tapIntervalMin");
  BotHandicaps& h = skill.handicaps;
  ReadTuning(row, kBotHandicapsTuningTable, h, Need::Required);
  if (h.headMissChance > 1.0f) row.Reader().Error(row.PathOf("headMissChance"), "must be from 0 to 1");
  if (h.missChance > 1.0f) row.Reader().Error(row.PathOf("missChance"), "must be from 0 to 1");
}

}  // namespace

std::optional<BotSkill> LoadBotSkill(const std::filesystem::path& file, std::string_view name) {
  ContentFile content(file, std::string(kBotSkillsFile));
  ContentObject skills = content.Root().Object("skills", Need::Required);
  BotSkill skill;
  bool found = false;
  skills.ForEachMember([&](const std::string& key, const ContentReader::Json& value) {
    const std::string path = ContentReader::Member("skills", key);
    if (std::find(std::begin(kBotSkillNames), std::end(kBotSkillNames), key) == std::end(kBotSkillNames)) {
      content.Reader().Error(path, "unknown skill (known: novice, casual, expert)");
      return;
    }
    ContentObject row(content.Reader(), value, path);
    BotSkill read;
    ReadSkill(row, read);
    if (key == name) {
      skill = read;
      found = true;
    }
  });
  if (skills.IsObject())
    for (std::string_view known : kBotSkillNames)
      if (!skills.Has(known)) content.Reader().Error("skills", fmt::format("no row for \"{}\"", known));
  if (content.Reader().HadErrors() || !found) {
    if (!found) rs::log::Error("{}: no skill \"{}\"", kBotSkillsFile, name);
    return std::nullopt;
  }
  return skill;
}

}  // namespace game
