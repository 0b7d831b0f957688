// The skill table the bot reads its pace, aim and slips from, and the slips themselves.
#include "game/bot/bot_skill.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/bot/bot_handicap.h"
#include "game/content/reading/content_path.h"
#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

namespace game {
namespace {

// The loading tests read the shipped skill file, then a temporary one made of text from Row, which
// is valid unless a test alters it. LoadBotSkill gives either a filled skill or nothing plus a
// logged error that names the faulty path. The slip tests build BotHandicap by hand with chances
// of 0 or 1, so the seed cannot decide whether a shot slips, and pass times in as plain numbers
// instead of running a world.
std::string Row(const std::string& tapIntervalMin = "0.3") {
  return R"({"tapIntervalMin": )" + tapIntervalMin +
         R"(, "tapIntervalMax": 0.5, "reactionSeconds": 0.7, "aimJitterPixels": 6,
            "headMissChance": 0.25, "headMissPixels": 40, "missChance": 0.1, "missPixels": 30,
            "reloadLateSeconds": 0.3,
            "opensUpgradesAlone": false, "holdSeconds": 1})";
}

TEST(BotSkill, TheShippedExpertIsTheBotAtItsBestAndTheOthersAreSlower) {
  rs::log::Capture capture;
  const std::optional<BotSkill> expert = LoadBotSkill(ContentPath(kBotSkillsFile), "expert");
  ASSERT_TRUE(expert);
  // The default tuning is the yardstick, compared exactly, so a change to those defaults needs the
  // same change in the shipped expert row.
  const AutoplayTuning best;
  EXPECT_EQ(expert->tuning.tapIntervalMin, best.tapIntervalMin);
  EXPECT_EQ(expert->tuning.tapIntervalMax, best.tapIntervalMax);
  EXPECT_EQ(expert->tuning.reactionSeconds, best.reactionSeconds);
  EXPECT_EQ(expert->tuning.aimJitterPixels, best.aimJitterPixels);
  EXPECT_EQ(expert->handicaps.headMissChance, 0.0f);
  EXPECT_EQ(expert->handicaps.missChance, 0.0f);
  EXPECT_EQ(expert->handicaps.reloadLateSeconds, 0.0f);
  EXPECT_EQ(expert->handicaps.holdSeconds, 0.0f);
  EXPECT_TRUE(expert->handicaps.opensUpgradesAlone);
  // Carried from row to row, so the order of the names matters: expert must react faster than
  // casual, and casual faster than novice.
  float reaction = expert->tuning.reactionSeconds;
  for (const char* name : {"casual", "novice"}) {
    const std::optional<BotSkill> skill = LoadBotSkill(ContentPath(kBotSkillsFile), name);
    ASSERT_TRUE(skill) << name;
    EXPECT_GT(skill->tuning.reactionSeconds, reaction) << name;
    reaction = skill->tuning.reactionSeconds;
  }
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST(BotSkill, ReadsARowAndNamesEveryFaultWithItsPath) {
  rs::testing::TempFolder temp;
  const std::filesystem::path file = temp / "bot_skills.json";
  // Expert comes last so that the final character is its closing brace; the cases below cut that
  // off to append a key to the expert row.
  const std::string three = R"("novice": )" + Row() + R"(, "casual": )" + Row() + R"(, "expert": )" + Row();
  rs::files::WriteAtomic(file, R"({"skills": {)" + three + "}}");
  {
    rs::log::Capture capture;
    const std::optional<BotSkill> casual = LoadBotSkill(file, "casual");
    ASSERT_TRUE(casual);
    EXPECT_FLOAT_EQ(casual->tuning.reactionSeconds, 0.7f);
    EXPECT_FLOAT_EQ(casual->handicaps.headMissChance, 0.25f);
    EXPECT_FLOAT_EQ(casual->handicaps.missPixels, 30.0f);
    EXPECT_FALSE(casual->handicaps.opensUpgradesAlone);
    EXPECT_TRUE(capture.Errors().empty());
  }
  struct Case {
    std::string text;
    std::string error;
  };
  // The appended keys repeat ones Row already wrote, 0.25 and then 2 for headMissChance, so these
  // cases rely on the later duplicate being read. In the last case a minimum of 0.9 stands above
  // the maximum of 0.5, and the error is laid on the maximum.
  const std::vector<Case> cases = {
      {R"({"skills": {"novice": )" + Row() + R"(, "casual": )" + Row() + "}}",
       R"(data/bot_skills.json: skills: no row for "expert")"},
      {R"({"skills": {)" + three + R"(, "pro": )" + Row() + "}}", "data/bot_skills.json: skills.pro: unknown skill"},
      {R"({"skills": {)" + three.substr(0, three.size() - 1) + R"(, "headMissChance": 2}}})",
       "data/bot_skills.json: skills.expert.headMissChance: must be from 0 to 1"},
      {R"({"skills": {)" + three.substr(0, three.size() - 1) + R"(, "missChance": 1.5}}})",
       "data/bot_skills.json: skills.expert.missChance: must be from 0 to 1"},
      {R"({"skills": {"novice": )" + Row() + R"(, "expert": )" + Row() + R"(, "casual": {"tapIntervalMin": 0.3}}})",
       "data/bot_skills.json: skills.casual.tapIntervalMax: missing"},
      {R"({"skills": {"novice": )" + Row() + R"(, "expert": )" + Row() + R"(, "casual": )" + Row("0.9") + "}}",
       "data/bot_skills.json: skills.casual.tapIntervalMax: must be at least tapIntervalMin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rs::files::WriteAtomic(file, c.text);
    rs::log::Capture capture;
    // In the first four cases the casual row itself is sound, so a fault elsewhere in the table
    // must still refuse the load.
    EXPECT_FALSE(LoadBotSkill(file, "casual"));
    bool named = false;
    // A match anywhere in any logged error will do, so further errors beside the expected one do
    // not fail the case.
    for (const std::string& e : capture.Errors()) named = named || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << (capture.Errors().empty() ? "no error" : capture.Errors().front());
  }
}

TEST(BotHandicap, WithoutHandicapsNothingChanges) {
  BotHandicap none(BotHandicaps{}, 3);
  // Head and body shots take turns, so neither kind may be moved by a chance of zero.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(none.Shot({100, 200}, i % 2 == 0), glm::vec2(100, 200));
  EXPECT_FALSE(none.NoticedReload(true, 1.0));
  EXPECT_TRUE(none.NoticedReload(false, 1.0)) << "the shot comes the moment the reload ends";
  // A holdSeconds of 0 means no limit, not an instant release: even 1000 seconds in, the hold goes
  // on.
  EXPECT_FALSE(none.LetsGo(0.0, 1000.0)) << "a hold lasts until the part is bought";
}

TEST(BotHandicap, SlipsAsTheRowSays) {
  BotHandicaps h;
  h.headMissChance = 1.0f;
  h.headMissPixels = 40.0f;
  h.reloadLateSeconds = 0.5f;
  h.holdSeconds = 1.5f;
  BotHandicap slips(h, 3);
  const glm::vec2 aimed(100, 200);
  // Only the distance is fixed by the row; the direction of the miss is left open.
  EXPECT_NEAR(glm::distance(slips.Shot(aimed, true), aimed), 40.0f, 1e-3f) << "every head shot lands beside the head";
  // missChance is still 0 at this point, so the body shot must come back exactly as aimed.
  EXPECT_EQ(slips.Shot(aimed, false), aimed) << "a body shot is not a head to miss";
  h.missChance = 1.0f;
  h.missPixels = 25.0f;
  BotHandicap body(h, 3);
  EXPECT_NEAR(glm::distance(body.Shot(aimed, false), aimed), 25.0f, 1e-3f) << "a body shot misses by its own pixels";
  EXPECT_NEAR(glm::distance(body.Shot(aimed, true), aimed), 40.0f, 1e-3f) << "a head shot keeps the head's";
  // This call marks the reload as last seen at 2.0, so the two after it depend on it: with 0.5 s
  // of lateness, 2.4 is too early and 2.5 is just enough.
  EXPECT_FALSE(slips.NoticedReload(true, 2.0));
  EXPECT_FALSE(slips.NoticedReload(false, 2.4));
  EXPECT_TRUE(slips.NoticedReload(false, 2.5));
  // The hold began at 1.0 and may last 1.5 s, so it still holds at 2.4 and lets go at 2.5.
  EXPECT_FALSE(slips.LetsGo(1.0, 2.4));
  EXPECT_TRUE(slips.LetsGo(1.0, 2.5));
}

}  // namespace
}  // namespace game
