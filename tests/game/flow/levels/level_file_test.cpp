/*
 * Gives level text to the level reader and checks the description it builds, or the errors and
 * warnings it reports. Tests that need a different level parse kLevel into a Json tree, change it,
 * dump it back to text and send that through Parse, so the reader meets the same path as with a
 * real file. Because kLevel is valid, an error can come only from the change made. The expected
 * paths and numbers lean on its layout, such as two stages, a path ending at (2, 0, -6) and a door
 * waiting on stage 1, so editing it can break several tests at once. Failures must reach both the
 * log and the caller's error list.
 */
#include "game/flow/levels/level_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace {

using Json = nlohmann::ordered_json;

// A small level that uses every part of the format.
const char* kLevel = R"({
  "environment": {
    "theme": "yard",
    "floor": { "center": [0, 0, -20], "size": [20, 60], "color": "#808080" },
    "walls": [ { "from": [-10, 0], "to": [-10, -50], "height": 4, "color": "#ff0000" } ],
    "shapes": [
      { "shape": "box", "position": [3, 0, -8], "size": [1, 2, 1], "yaw": 30, "color": "#00ff00" },
      { "shape": "cylinder", "position": [-3, 0, -8], "radius": 0.5, "height": 3, "color": "#0000ff" }
    ],
    "skyTopColor": "#102030",
    "sun": { "direction": [0, -2, 0], "intensity": 0.5 },
    "fog": { "color": "#ffffff", "start": 20, "end": 80 }
  },
  "spawn": { "position": [0, 0, 2], "yaw": 0 },
  "stages": [
    {
      "kind": "fight",
      "name": "Gate",
      "moves": [
        { "type": "MovePath", "name": "In", "points": [[0, 0, 0], [0, 0, -4], [2, 0, -6]], "speed": 4,
          "rotationSpeed": 0.5, "lookAt": { "point": [2, 0, -16] } },
        { "type": "MoveToPoint", "point": [2, 0, -8], "yaw": 90, "speed": 3, "syncRotation": true }
      ],
      "enemies": [
        { "template": "Enemy", "position": [0, 0, -22], "yaw": 180 },
        { "template": "EnemyHelmet", "position": [3, 0, -24], "maxHealth": 4, "canFall": false,
          "priorityMovementPoint": [1, 0, -15] }
      ],
      "moneyBoxes": [
        { "template": "Safe", "position": [-2, 0, -20], "moneyCountPerDamage": 2, "onDieMoneyCount": 12 }
      ]
    },
    { "kind": "evolve" }
  ],
  "props": [
    { "template": "ExplosiveBarrel", "position": [1, 0, -21], "damageRadius": 4 },
    { "template": "Door", "position": [0, 0, -30], "openOn": { "stage": 1, "event": "OnStageActive" } },
    { "template": "KillerCollider", "position": [0, -2, -20], "size": [20, 1, 60] }
  ]
})";

// Fixes the file label that starts each message and the level's name. With errors left null, a
// caller learns of a failure from the empty optional and the log.
std::optional<game::LevelDescription> Parse(const std::string& text, std::vector<std::string>* errors = nullptr) {
  return game::ParseLevel(text, "levels/Test.json", "Test", errors);
}

// Walks through kLevel part by part, checking values that are copied and those that are derived or
// filled in when the text leaves them out.
TEST(LevelFile, ReadsEveryPartOfAValidLevel) {
  rs::log::Capture capture;
  std::optional<game::LevelDescription> level = Parse(kLevel);
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(capture.Lines().empty());

  // The name comes from the argument given to ParseLevel; kLevel has no name of its own.
  EXPECT_EQ(level->name, "Test");
  const game::EnvironmentDescription& environment = level->environment;
  EXPECT_EQ(environment.theme, "yard");
  EXPECT_EQ(environment.floor.size, glm::vec2(20, 60));
  EXPECT_EQ(environment.floor.center, glm::vec3(0, 0, -20));
  // "#808080" holds 0x80 = 128 in each channel, scaled from 0-255 to 0-1.
  EXPECT_NEAR(environment.floor.color.r, 128.0f / 255.0f, 1e-6f);
  ASSERT_EQ(environment.walls.size(), 1u);
  EXPECT_EQ(environment.walls[0].color, glm::vec3(1, 0, 0));
  // The wall in kLevel gives no thickness, so the default of a fresh WallDescription must remain.
  EXPECT_EQ(environment.walls[0].thickness, game::WallDescription{}.thickness);
  ASSERT_EQ(environment.shapes.size(), 2u);
  EXPECT_EQ(environment.shapes[0].shape, game::ShapeKind::Box);
  EXPECT_EQ(environment.shapes[1].shape, game::ShapeKind::Cylinder);
  // A cylinder is stored as the box around it: radius 0.5 makes 1 across in x and z, and height 3
  // becomes y.
  EXPECT_EQ(environment.shapes[1].size, glm::vec3(1, 3, 1));
  // The text says [0, -2, 0]; the reader scales the direction to length 1.
  EXPECT_EQ(environment.sun.direction, glm::vec3(0, -1, 0));
  ASSERT_TRUE(environment.fog.has_value());
  EXPECT_EQ(environment.fog->end, 80.0f);
  EXPECT_EQ(level->spawn.position, glm::vec3(0, 0, 2));

  ASSERT_EQ(level->stages.size(), 2u);
  const game::StageDescription& fight = level->stages[0];
  EXPECT_EQ(fight.kind, game::StageKind::Fight);
  EXPECT_EQ(fight.name, "Gate");
  ASSERT_EQ(fight.moves.size(), 2u);
  const auto& path = std::get<game::MovePathDescription>(fight.moves[0]);
  EXPECT_EQ(path.name, "In");
  EXPECT_EQ(path.points.size(), 3u);
  EXPECT_EQ(path.movementArgs.speed, 4.0f);
  EXPECT_EQ(path.movementArgs.rotationSpeed, 0.5f);
  // From the path's end (2, 0, -6) to the point (2, 0, -16) the direction is (0, 0, -10), and
  // facing along -z is yaw 0.
  ASSERT_TRUE(path.lookAtYaw.has_value());
  EXPECT_NEAR(*path.lookAtYaw, 0.0f, 1e-4f);  // the look-at point is straight ahead of the path's end
  const auto& point = std::get<game::MoveToPointDescription>(fight.moves[1]);
  // The second move has no name, so it gets one from its place in the list, counted from 1.
  EXPECT_EQ(point.name, "Move_2");
  EXPECT_EQ(point.yaw, 90.0f);
  EXPECT_TRUE(point.movementArgs.syncRotation);
  EXPECT_FALSE(point.useSelfAsDestination);

  ASSERT_EQ(fight.enemies.size(), 2u);
  EXPECT_EQ(fight.enemies[0].templateName, "Enemy");
  EXPECT_EQ(fight.enemies[0].yaw, 180.0f);
  // A value the level does not set stays absent instead of taking a default, so it can be told
  // apart from one written on purpose.
  EXPECT_FALSE(fight.enemies[0].values.tuned.Get<float>("maxHealth").has_value());
  // Get returns an optional, and an empty one never equals a value, so this also proves that the
  // key was read.
  EXPECT_EQ(fight.enemies[1].values.tuned.Get<float>("maxHealth"), 4.0f);
  EXPECT_EQ(fight.enemies[1].values.tuned.Get<bool>("canFall"), false);
  // This point has a field of its own in values, outside the tuned set that holds maxHealth and
  // canFall.
  EXPECT_EQ(fight.enemies[1].values.priorityMovementPoint, glm::vec3(1, 0, -15));
  ASSERT_EQ(fight.moneyBoxes.size(), 1u);
  EXPECT_EQ(fight.moneyBoxes[0].templateName, "Safe");
  EXPECT_EQ(fight.moneyBoxes[0].values.tuned.Get<int32_t>("moneyCountPerDamage"), 2);
  EXPECT_EQ(fight.moneyBoxes[0].values.tuned.Get<int32_t>("onDieMoneyCount"), 12);

  EXPECT_EQ(level->stages[1].kind, game::StageKind::Evolve);
  // Unnamed stages are numbered from 1 in the same way as unnamed moves.
  EXPECT_EQ(level->stages[1].name, "Stage_2");

  ASSERT_EQ(level->props.size(), 3u);
  EXPECT_EQ(level->props[0].values.tuned.Get<float>("damageRadius"), 4.0f);
  ASSERT_TRUE(level->props[1].values.openOn.has_value());
  // Stage numbers in openOn count from 0, so 1 is the second stage, the evolve one.
  EXPECT_EQ(level->props[1].values.openOn->stage, 1);
  EXPECT_EQ(level->props[1].values.openOn->event, game::StageEventKind::OnStageActive);
  EXPECT_EQ(level->props[2].values.tuned.Get<glm::vec3>("size"), glm::vec3(20, 1, 60));
}

// Yaw grows from -z towards -x: the four points lie ahead, to the left, behind and to the right of
// the path's end. For (-8, 0, -6) the direction is (-10, 0, 0), which gives 90. The first point is
// 5 higher than the path and still gives 0, so height plays no part.
TEST(LevelFile, LookAtPointGivesTheYawFacingItFromThePathEnd) {
  struct Case {
    glm::vec3 point;
    float yaw;
  };
  // The path ends at (2, 0, -6).
  for (const Case& c :
       {Case{{2, 5, -20}, 0.0f}, Case{{-8, 0, -6}, 90.0f}, Case{{2, 0, 4}, 180.0f}, Case{{12, 0, -6}, -90.0f}}) {
    // Parsed anew for each case, so one case's point cannot leak into the next.
    Json json = Json::parse(kLevel);
    json["stages"][0]["moves"][0]["lookAt"]["point"] = {c.point.x, c.point.y, c.point.z};
    std::optional<game::LevelDescription> level = Parse(json.dump());
    ASSERT_TRUE(level.has_value());
    const auto& path = std::get<game::MovePathDescription>(level->stages[0].moves[0]);
    // If the reader answers -180 where 180 is expected, the difference is -360 and its remainder
    // 0. A plain comparison would fail on the same heading.
    float difference = std::remainder(*path.lookAtYaw - c.yaw, 360.0f);  // 180 and -180 are one yaw
    EXPECT_NEAR(difference, 0.0f, 1e-3f) << c.point.x << "," << c.point.z;
  }
}

// One way to spoil the valid level. damage edits the tree in place and should cause a single
// error, since the test compares the whole list; a change that upsets another part must remove
// that part too.
struct BadCase {
  const char* what;
  std::function<void(Json&)> damage;
  const char* error;  // the whole logged line
};

// Runs each damage against its own copy of kLevel and demands no level and exactly the expected
// line, so both a missed error and a follow-on error fail.
TEST(LevelFile, ReportsEachDamageWithFileAndPath) {
  // The evolve stage cases add empty arrays: the presence of the key is refused, whatever it
  // holds. The template cases cover each wrong list, since an entity's template decides whether it
  // belongs in enemies, moneyBoxes or props. In the door case stage 2 is refused although the
  // level has 2 stages, as the valid numbers are 0 and 1.
  const BadCase cases[] = {
      {"one path point",
       [](Json& j) {
         j["stages"][0]["moves"][0]["points"] = {{0, 0, 0}};
       },
       "levels/Test.json: stages[0].moves[0].points: needs at least 2 points"},
      {"zero speed", [](Json& j) { j["stages"][0]["moves"][1]["speed"] = 0; },
       "levels/Test.json: stages[0].moves[1].speed: must be above 0, found 0"},
      {"point not a vector",
       [](Json& j) {
         // Two numbers where three are needed; the message prints the value found as JSON.
         j["stages"][0]["moves"][1]["point"] = {1, 2};
       },
       "levels/Test.json: stages[0].moves[1].point: expected [x, y, z], found [1,2]"},
      {"unknown move type", [](Json& j) { j["stages"][0]["moves"][0]["type"] = "Teleport"; },
       "levels/Test.json: stages[0].moves[0].type: unknown move type \"Teleport\" (MovePath or MoveToPoint)"},
      {"no stages",
       [](Json& j) {
         j["stages"] = Json::array();
         // The door among the props opens on stage 1, which would be missing too and add a second
         // error.
         j.erase("props");
       },
       "levels/Test.json: stages: a level needs at least one stage"},
      {"missing spawn", [](Json& j) { j.erase("spawn"); }, "levels/Test.json: spawn: missing"},
      {"missing floor colour", [](Json& j) { j["environment"]["floor"].erase("color"); },
       "levels/Test.json: environment.floor.color: missing"},
      {"bad colour", [](Json& j) { j["environment"]["walls"][0]["color"] = "red"; },
       "levels/Test.json: environment.walls[0].color: expected a colour \"#rrggbb\", found \"red\""},
      {"unknown shape", [](Json& j) { j["environment"]["shapes"][0]["shape"] = "cone"; },
       "levels/Test.json: environment.shapes[0].shape: unknown shape \"cone\" (box or cylinder)"},
      {"fog ends before it starts", [](Json& j) { j["environment"]["fog"]["end"] = 10; },
       "levels/Test.json: environment.fog.end: must be above start (20)"},
      {"unknown stage kind", [](Json& j) { j["stages"][1]["kind"] = "boss"; },
       "levels/Test.json: stages[1].kind: unknown stage kind \"boss\" (fight or evolve)"},
      {"evolve stage with enemies", [](Json& j) { j["stages"][1]["enemies"] = Json::array(); },
       "levels/Test.json: stages[1].enemies: an evolve stage has no enemies"},
      {"placement without position", [](Json& j) { j["stages"][0]["enemies"][0].erase("position"); },
       "levels/Test.json: stages[0].enemies[0].position: missing"},
      {"prop in an enemy group", [](Json& j) { j["stages"][0]["enemies"][0]["template"] = "ExplosiveBarrel"; },
       "levels/Test.json: stages[0].enemies[0].template: \"ExplosiveBarrel\" is a level prop; place it under props"},
      {"enemy among the props", [](Json& j) { j["props"][0]["template"] = "EnemyHeavy"; },
       "levels/Test.json: props[0].template: \"EnemyHeavy\" belongs in a stage's enemies"},
      // A box in a group holds the fight until it breaks, and nothing tells a player so.
      {"chest in an enemy group", [](Json& j) { j["stages"][0]["enemies"][1]["template"] = "Chest"; },
       "levels/Test.json: stages[0].enemies[1].template: \"Chest\" would hold the stage until it is broken; place "
       "it under the stage's moneyBoxes"},
      {"safe in an enemy group", [](Json& j) { j["stages"][0]["enemies"].push_back(j["stages"][0]["moneyBoxes"][0]); },
       "levels/Test.json: stages[0].enemies[2].template: \"Safe\" would hold the stage until it is broken; place "
       "it under the stage's moneyBoxes"},
      {"enemy among the money boxes", [](Json& j) { j["stages"][0]["moneyBoxes"][0]["template"] = "Enemy"; },
       "levels/Test.json: stages[0].moneyBoxes[0].template: \"Enemy\" belongs in a stage's enemies"},
      {"chest among the props", [](Json& j) { j["props"][2]["template"] = "Chest"; },
       "levels/Test.json: props[2].template: \"Chest\" belongs in a stage's moneyBoxes"},
      {"evolve stage with money boxes", [](Json& j) { j["stages"][1]["moneyBoxes"] = Json::array(); },
       "levels/Test.json: stages[1].moneyBoxes: an evolve stage has no moneyBoxes"},
      {"fractional enemy health", [](Json& j) { j["stages"][0]["enemies"][1]["maxHealth"] = 2.5; },
       "levels/Test.json: stages[0].enemies[1].maxHealth: must be a whole number of at least 1, found 2.5"},
      {"negative coin count", [](Json& j) { j["stages"][0]["moneyBoxes"][0]["onDieMoneyCount"] = -1; },
       "levels/Test.json: stages[0].moneyBoxes[0].onDieMoneyCount: must be 0 to 1000, found -1"},
      {"safe of no health", [](Json& j) { j["stages"][0]["moneyBoxes"][0]["maxHealth"] = 0; },
       "levels/Test.json: stages[0].moneyBoxes[0].maxHealth: must be a whole number of at least 1, found 0"},
      {"coin count beyond what a screen shows",
       [](Json& j) { j["stages"][0]["enemies"][0]["dropMoneyCount"] = 2000000000; },
       "levels/Test.json: stages[0].enemies[0].dropMoneyCount: must be 0 to 1000, found 2000000000"},
      {"spawn out in the far distance",
       [](Json& j) {
         // 3e38 still fits in a float, whose largest value is about 3.4e38, so the limit on
         // positions has to catch it, not the conversion.
         j["spawn"]["position"] = {0, 0, 3e38};
       },
       "levels/Test.json: spawn.position: must lie within -10000 to 10000 on every axis, found [0,0,3e+38]"},
      {"path point out in the far distance",
       [](Json& j) {
         // Only the second point is changed, and the path in the message ends in [1] to say so.
         // The number is written as a floating one, hence -100000.0 beside the plain zeros.
         j["stages"][0]["moves"][0]["points"][1] = {-1e5, 0, 0};
       },
       "levels/Test.json: stages[0].moves[0].points[1]: must lie within -10000 to 10000 on every axis, found "
       "[-100000.0,0,0]"},
      {"enemy out in the far distance",
       [](Json& j) {
         // Out of range in height alone, which shows that y is held to the limit like x and z.
         j["stages"][0]["enemies"][0]["position"] = {0, 20000, 0};
       },
       "levels/Test.json: stages[0].enemies[0].position: must lie within -10000 to 10000 on every axis, found "
       "[0,20000,0]"},
      {"floor the size of a continent",
       [](Json& j) {
         // The floor size has two parts, and the same limit applies to them.
         j["environment"]["floor"]["size"] = {20, 1e9};
       },
       "levels/Test.json: environment.floor.size: must lie within -10000 to 10000 on every axis, found "
       "[20,1000000000.0]"},
      {"door opens on a missing stage", [](Json& j) { j["props"][1]["openOn"]["stage"] = 2; },
       "levels/Test.json: props[1].openOn.stage: no stage 2 in a level of 2 stages"},
      {"door opens on an unknown event", [](Json& j) { j["props"][1]["openOn"]["event"] = "OnWin"; },
       "levels/Test.json: props[1].openOn.event: unknown stage event \"OnWin\" (OnStageActive, "
       "OnStartingMovementSequenceComplete or OnStageDisable)"},
      {"look-at with yaw and point", [](Json& j) { j["stages"][0]["moves"][0]["lookAt"]["yaw"] = 10; },
       "levels/Test.json: stages[0].moves[0].lookAt: needs exactly one of \"yaw\" and \"point\""},
      {"look-at point on the path end",
       [](Json& j) {
         // Differs from the path's end (2, 0, -6) only in height. Seen from above the two
         // coincide, which leaves no direction to take a yaw from.
         j["stages"][0]["moves"][0]["lookAt"]["point"] = {2, 3, -6};
       },
       "levels/Test.json: stages[0].moves[0].lookAt.point: is where the path ends, so there is no direction to look"},
      {"root not an object", [](Json& j) { j = Json::array(); }, "levels/Test.json: expected an object, found []"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, because damage changes the tree it is given.
    Json json = Json::parse(kLevel);
    c.damage(json);
    // Created before Parse so that it hears the errors logged there.
    rs::log::Capture capture;
    std::vector<std::string> errors;
    EXPECT_FALSE(Parse(json.dump(), &errors).has_value());
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    // The list handed to the caller and the log must hold the same lines in the same order.
    EXPECT_EQ(capture.Errors(), errors);
  }
}

// Two unrelated faults in one stage: the reader must go on after the first and still refuse the
// level at the end.
TEST(LevelFile, ReportsEveryErrorInOnePass) {
  Json json = Json::parse(kLevel);
  json["stages"][0]["moves"][0]["speed"] = -1;
  json["stages"][0]["enemies"][0]["yaw"] = "left";
  std::vector<std::string> errors;
  EXPECT_FALSE(Parse(json.dump(), &errors).has_value());
  // The whole list is compared, so order counts too: the fault in the moves is reported ahead of
  // the one in the enemies.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "levels/Test.json: stages[0].moves[0].speed: must be above 0, found -1",
                        "levels/Test.json: stages[0].enemies[0].yaw: expected a number, found \"left\""}));
}

TEST(LevelFile, InvalidJsonNamesTheFileOnceAndThePosition) {
  rs::log::Capture capture;
  std::vector<std::string> errors;
  // The value of "spawn" is missing on the second line of this text, which is the line the message
  // must give.
  EXPECT_FALSE(Parse("{\n  \"spawn\": ,\n}", &errors).has_value());
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 tests whether the string starts with this text. The column and the
  // parser's own words after it are left open.
  EXPECT_EQ(errors[0].rfind("levels/Test.json: invalid JSON at line 2, column ", 0), 0u) << errors[0];
  // 1e400 is beyond the largest double, about 1.8e308. The text is well formed, so the parser
  // reports an overflow without a line and column.
  EXPECT_FALSE(Parse("{\"spawn\": {\"position\": [0, 0, 1e400]}}", &errors).has_value());
  // The same vector is passed a second time and still holds one entry: a call replaces earlier
  // errors and does not add to them.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("levels/Test.json: invalid JSON: number overflow", 0), 0u) << errors[0];
}

// A misspelt key or a value the template does not use must not cost the player the level: it
// loads, with a warning for each.
TEST(LevelFile, UnknownKeysAndUnreadValuesOnlyWarn) {
  Json json = Json::parse(kLevel);
  json["stages"][0]["moves"][0]["sped"] = 3;
  json["stages"][0]["moneyBoxes"][0]["canFall"] = true;        // a safe never falls
  json["stages"][0]["enemies"][0]["template"] = "EnemyNinja";  // the spawner reports it
  json["stages"][0]["enemies"][0]["dropMoneyCount"] = 3;
  rs::log::Capture capture;
  std::optional<game::LevelDescription> level = Parse(json.dump());
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_TRUE(capture.Contains("levels/Test.json: stages[0].moves[0].sped: unknown key, ignored"));
  EXPECT_TRUE(capture.Contains("levels/Test.json: stages[0].moneyBoxes[0].canFall: not read by \"Safe\", ignored"));
  // Two warnings for four changes: neither the unknown template nor the count given to it is
  // remarked on by the reader.
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(level->stages[0].enemies[0].templateName, "EnemyNinja");
  EXPECT_EQ(level->stages[0].enemies[0].values.tuned.Get<int32_t>("dropMoneyCount"), 3);
  // The ignored value is dropped, not stored for the spawner to trip over.
  EXPECT_FALSE(level->stages[0].moneyBoxes[0].values.tuned.Get<bool>("canFall").has_value());
}

// The spawner reports a template it does not know; its values are still read, none held to an
// entity's whole health.
TEST(LevelFile, AnUnknownTemplatesValuesAreReadWithoutItsKindsBounds) {
  // kLevel's first enemy is turned into one of an unknown template with 2.5 health, a value that
  // is an error on a known enemy.
  Json json = Json::parse(kLevel);
  // Refers into json, so edits made through it show up in the next dump. Adding keys to the
  // placement itself is fine, but adding to a list or object around it could move it and leave the
  // reference dangling.
  Json& placement = json["stages"][0]["enemies"][0];
  placement["template"] = "EnemyNinja";
  placement["maxHealth"] = 2.5;
  placement["onDieMoneyCount"] = 4;
  rs::log::Capture capture;
  std::optional<game::LevelDescription> level = Parse(json.dump());
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
  EXPECT_EQ(level->stages[0].enemies[0].values.tuned.Get<float>("maxHealth"), 2.5f);
  EXPECT_EQ(level->stages[0].enemies[0].values.tuned.Get<int32_t>("onDieMoneyCount"), 4);

  placement["dropMoneyCount"] = -1;  // a coin count is a coin count whatever the template
  std::vector<std::string> errors;
  EXPECT_FALSE(Parse(json.dump(), &errors).has_value());
  // The placement still has its health of 2.5, so a single error shows that only the coin count is
  // refused.
  EXPECT_EQ(errors, std::vector<std::string>{
                        "levels/Test.json: stages[0].enemies[0].dropMoneyCount: must be 0 to 1000, found -1"});
}

// The smallest stage a level may have: just a kind. The lists it leaves out are read as empty.
TEST(LevelFile, OneStageWithoutMovesOrEnemiesIsAValidLevel) {
  Json json = Json::parse(kLevel);
  json["stages"] = Json::array({Json{{"kind", "fight"}}});
  // The door waits on stage 1, and only stage 0 is left, so keeping the props would make the level
  // invalid.
  json.erase("props");
  std::optional<game::LevelDescription> level = Parse(json.dump());
  ASSERT_TRUE(level.has_value());
  ASSERT_EQ(level->stages.size(), 1u);
  EXPECT_TRUE(level->stages[0].moves.empty());
  EXPECT_TRUE(level->stages[0].enemies.empty());
}

// Covers the path built from content folder and level name, then the load of a file that is not
// there.
TEST(LevelFile, MissingFileIsAnErrorNamingIt) {
  rs::log::Capture capture;
  std::vector<std::string> errors;
  std::filesystem::path path = game::LevelFilePath("/nonexistent/content", "Level_99");
  EXPECT_EQ(path, std::filesystem::path("/nonexistent/content/levels/Level_99.json"));
  EXPECT_FALSE(game::LoadLevelFile(path, &errors).has_value());
  // The message shortens the path to the levels folder and the file name, the same form the labels
  // in the other tests use.
  EXPECT_EQ(errors, std::vector<std::string>{"levels/Level_99.json: file not found"});
  EXPECT_EQ(capture.Errors(), errors);
}

}  // namespace
