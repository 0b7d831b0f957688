/*
 * Reads the skill table and hands back one named row, but checks the whole table on the way.
 * Faults are gathered in the file's reader instead of stopping at the first, so one run reports as
 * many as it can. The result is decided only at the end: a single fault in any row, even one not
 * asked for, gives no skill at all.
 */
#include "game/bot/bot_skill.h"

#include <algorithm>

#include "game/content/reading/content_reader.h"
#include "platform/log/log.h"

namespace game {
namespace {

void ReadTuning(ContentObject& row, AutoplayTuning& t) {
  row.Read("tapIntervalMin", t.tapIntervalMin, Need::Required, Above(0));
  row.Read("tapIntervalMax", t.tapIntervalMax, Need::Required, Above(0));
  row.Read("reactionSeconds", t.reactionSeconds, Need::Required, AtLeast(0));
  row.Read("aimJitterPixels", t.aimJitterPixels, Need::Required, AtLeast(0));
  // Equal values pass and give a constant pace; 0.4 with a maximum of 0.36 is an error.
  if (t.tapIntervalMax < t.tapIntervalMin)
    row.Reader().Error(row.PathOf("tapIntervalMax"), "must be at least tapIntervalMin");
}

void ReadHandicaps(ContentObject& row, BotHandicaps& h) {
  row.Read("headMissChance", h.headMissChance, Need::Required, AtLeast(0));
  // AtLeast(0) sets only the lower bound of a chance, so the upper one is tested by hand.
  if (h.headMissChance > 1.0f) row.Reader().Error(row.PathOf("headMissChance"), "must be from 0 to 1");
  row.Read("headMissPixels", h.headMissPixels, Need::Required, AtLeast(0));
  row.Read("missChance", h.missChance, Need::Required, AtLeast(0));
  if (h.missChance > 1.0f) row.Reader().Error(row.PathOf("missChance"), "must be from 0 to 1");
  row.Read("missPixels", h.missPixels, Need::Required, AtLeast(0));
  row.Read("reloadLateSeconds", h.reloadLateSeconds, Need::Required, AtLeast(0));
  row.Read("opensUpgradesAlone", h.opensUpgradesAlone, Need::Required);
  row.Read("holdSeconds", h.holdSeconds, Need::Required, AtLeast(0));
}

}  // namespace

std::optional<BotSkill> LoadBotSkill(const std::filesystem::path& file, std::string_view name) {
  ContentFile content(file, std::string(kBotSkillsFile));
  ContentObject skills = content.Root().Object("skills", Need::Required);
  BotSkill skill;
  bool found = false;
  skills.ForEachMember([&](const std::string& key, const ContentReader::Json& value) {
    const std::string path = ContentReader::Member("skills", key);
    // A misspelt name is reported and its row skipped, so its fields are not read.
    if (std::find(std::begin(kBotSkillNames), std::end(kBotSkillNames), key) == std::end(kBotSkillNames)) {
      content.Reader().Error(path, "unknown skill (known: novice, casual, expert)");
      return;
    }
    ContentObject row(content.Reader(), value, path);
    // Each row starts from fresh defaults, so no value leaks from one row into the next.
    BotSkill read;
    ReadTuning(row, read.tuning);
    ReadHandicaps(row, read.handicaps);
    if (key == name) {
      skill = read;
      found = true;
    }
  });
  // Asked only of a real object, so a missing table does not also bring a complaint for each known
  // name.
  if (skills.IsObject())
    for (std::string_view known : kBotSkillNames)
      if (!skills.Has(known)) content.Reader().Error("skills", fmt::format("no row for \"{}\"", known));
  // A name that is not in the table can come with an otherwise faultless file, so it is tested and
  // logged separately.
  if (content.Reader().HadErrors() || !found) {
    if (!found) rs::log::Error("{}: no skill \"{}\"", kBotSkillsFile, name);
    return std::nullopt;
  }
  return skill;
}

}  // namespace game
