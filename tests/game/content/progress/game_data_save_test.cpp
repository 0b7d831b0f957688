#include "game/content/progress/game_data.h"
#include "game/content/reading/content_path.h"

#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/serialize/serialize.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using rs::serial::Document;
using rs::serial::Value;

// Gives each test a data folder of its own. `file` is where a GameData with the default save path
// reads and writes, so a test can plant a save there before Load or inspect it after Save; a test
// that changes the save path has to move `file` along with it.
struct SaveFile : ::testing::Test {
  rs::testing::TempFolder temp;
  fs::path file;
  void SetUp() override {
    // The data folder is shared by the whole process, so it is pointed at the new folder before
    // each test; otherwise saves would go to the folder of the test before.
    rs::DataFolder::Set(temp.Path());
    file = temp / std::string(GameData::kDefaultSavePath);
  }
  // The ASSERT ends only this helper when the write fails; the calling test goes on with the
  // failure recorded.
  void Write(const std::string& text) { ASSERT_TRUE(rs::files::WriteAtomic(file, text)); }
  void Write(const Document& document) { Write(rs::serial::ToJson(document)); }
  // The kept-aside files belonging to `file`, recognised by their prefix since the rest of the
  // name is a time. A directory is listed in no fixed order, so callers check that there is
  // exactly one before they take [0].
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(temp.Path()))
      if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-"))
        found.push_back(entry.path());
    return found;
  }
};

// Fills the saved fields with values unlike the starting ones, so a test can tell "kept in memory"
// from "reset to the start"; the later tests look for the currency 12 and the launcher's 7 in
// particular. The records are out of part order on purpose of the comparison, which must find them
// in the same order after a load, and one amount is the largest int32.
void Scramble(GameData& data) {
  data.currentWeapon = 2;
  data.activatedWeaponParts = {-1, 3, 0, 2, 1};
  data.purchaseProgresses = {{WeaponPartType::LAUNCHER, 7},
                             {WeaponPartType::MUZZLE, 0},
                             {WeaponPartType::SCOPE, 4},
                             {WeaponPartType::MAGAZINE, 2147483647}};
  data.purchaseEvolveProgress = 35;
  data.currency = 12;
  data.currentLevel = 27;
  data.tempEvolvePrice = 480;
}

// Compares the seven fields that go into the save; savePath is not among them. A field added to
// the save needs a line here, or the round trips would not notice it being lost.
void ExpectSameSavedFields(const GameData& a, const GameData& b) {
  EXPECT_EQ(a.currentWeapon, b.currentWeapon);
  EXPECT_EQ(a.activatedWeaponParts, b.activatedWeaponParts);
  EXPECT_EQ(a.purchaseProgresses, b.purchaseProgresses);
  EXPECT_EQ(a.purchaseEvolveProgress, b.purchaseEvolveProgress);
  EXPECT_EQ(a.currency, b.currency);
  EXPECT_EQ(a.currentLevel, b.currentLevel);
  EXPECT_EQ(a.tempEvolvePrice, b.tempEvolvePrice);
}

// A new asset starts from the shipped file's values, the same the installed copy gives.
TEST(GameDataStart, ANewAssetHoldsTheShippedFilesValues) {
  rs::log::Capture capture;
  // `built` has only the values compiled in, `installed` reads the file over them. The two sets
  // have to agree, so a changed start must be changed in both places.
  GameData built;
  GameData installed;
  EXPECT_TRUE(installed.LoadAuthored(ContentPath(std::string(GameData::kAuthoredFile))));
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
  EXPECT_EQ(built.savePath, installed.savePath);
  ExpectSameSavedFields(built, installed);
  // The activated levels have a slot for NONE as well, five in all, while the purchase records
  // cover only the four parts that can be upgraded.
  EXPECT_EQ(built.activatedWeaponParts.size(), kWeaponPartTypeCount);
  EXPECT_EQ(built.purchaseProgresses.size(), kUpgradeableParts.size());
}

TEST_F(SaveFile, TheFirstSaveWritesTheSevenKeysInOrderWithTheirTypes) {
  GameData data;
  EXPECT_EQ(data.fullSavePath(), temp.Path().string() + "/Data.GameData");
  rs::log::Capture capture;
  data.Load();  // first run: no file, nothing changes
  ASSERT_TRUE(data.Save());
  EXPECT_TRUE(capture.Errors().empty());

  // The file is read as a plain document and not through GameData::Load: if the writer and the
  // reader changed together, a round trip would still pass while older saves stopped loading.
  rs::serial::ReadResult read = rs::serial::FromJson(*rs::files::ReadAll(file, rs::files::kMaxSaveBytes), "save");
  ASSERT_TRUE(read.Ok());
  std::vector<std::pair<std::string, std::string>> keys;
  // Collected as a list of pairs, so the comparison covers the order of the keys and not just
  // their presence and types.
  for (const auto& [key, value] : read.document) keys.emplace_back(key, value.Describe());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"currentWeapon", "int"},
      {"activatedWeaponParts", "array of int"},
      {"purchaseProgresses", "array of PurchaseProgress"},
      {"purchaseEvolveProgress", "int"},
      {"currency", "int"},
      {"currentLevel", "int"},
      {"tempEvolvePrice", "int"}};
  EXPECT_EQ(keys, expected);

  // The second record is the scope's. An enum is saved with its type name next to its number, and
  // the record with its own type name, so the expected value is built the same way.
  const Value& record = read.document.Find("purchaseProgresses")->AsArray()->items[1];
  EXPECT_EQ(record, Value::Record("PurchaseProgress", [] {
              Document fields;
              fields.Set("weaponPartType", Value::Enum("WeaponPartType", WeaponPartType::SCOPE));
              fields.Set("currentMoney", Value::Int(0));
              return fields;
            }()));
  // The slot of NONE holds -1, since it is no part and has no level; the four real parts start at
  // level 0.
  EXPECT_EQ(
      *read.document.Find("activatedWeaponParts")->AsArray(),
      (rs::serial::ArrayValue{"int", {Value::Int(-1), Value::Int(0), Value::Int(0), Value::Int(0), Value::Int(0)}}));
}

// The first load goes into a new asset, the second into one whose values have moved on. Both must
// end with what was saved, so Load has to overwrite memory and not merge with it.
TEST_F(SaveFile, LoadReadsBackWhatSaveWroteAndDropsWhatWasNeverSaved) {
  GameData saved;
  Scramble(saved);
  ASSERT_TRUE(saved.Save());

  GameData loaded;
  rs::log::Capture capture;
  loaded.Load();
  EXPECT_TRUE(capture.Errors().empty());
  ExpectSameSavedFields(loaded, saved);

  // 999 and 1 were never saved, so the load brings back 12 and 7.
  loaded.currency = 999;  // changed in memory only
  loaded.purchaseProgresses[0].currentMoney = 1;
  loaded.Load();
  EXPECT_EQ(loaded.currency, 12);
  EXPECT_EQ(loaded.purchaseProgresses[0].currentMoney, 7);
}

// Each case writes a file, loads it into an asset holding known values, and checks which
// fields were read from the file and which kept their value in memory.
TEST_F(SaveFile, BadKeysAndBadValuesAreLoggedByKeyAndEveryOtherKeyIsRead) {
  auto entry = [](int32_t value) { return Value::Int(value); };
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // after "<file>: "
    bool currencyRead;
  };
  // A save with the key under test, currentLevel 4 and, unless it is itself the key under test,
  // currency 50. These neighbours show that one bad key does not stop the others from being read.
  auto document = [&](const char* key, Value value) {
    Document d;
    d.Set(key, std::move(value));
    d.Set("currentLevel", entry(4));
    if (std::string(key) != "currency") d.Set("currency", entry(50));
    return rs::serial::ToJson(d);
  };
  // The faults go from the outside in: the key's name, the type of its value, the value inside the
  // type, the items of an array, and last the fields of a record. An item's fault rejects its
  // whole array, so the memory's list stays complete.
  const std::vector<Case> cases = {
      {"unknown key", document("gold", entry(3)), "'gold' names no saved field; ignored", true},
      {"wrong type", document("currency", Value::String("lots")),
       "'currency': expected int, found string; keeping the value in memory", false},
      {"float for int", document("currency", Value::Float(2.5f)), "'currency': expected int, found float", false},
      {"malformed typed value",
       "{\"currency\": {\"type\": \"int\", \"value\": 1.5}, \"currentLevel\": {\"type\": \"int\", \"value\": 4}}",
       "'currency': \"value\" must be a whole number in the int32 range, found 1.5", false},
      {"array of the wrong items", document("activatedWeaponParts", Value::Array("float", {Value::Float(1)})),
       "'activatedWeaponParts': expected array of int, found array of float", true},
      {"enum that names no part",
       document("purchaseProgresses",
                Value::Array("PurchaseProgress", {Value::Record("PurchaseProgress",
                                                                [] {
                                                                  Document f;
                                                                  f.Set("weaponPartType",
                                                                        Value::Enum("WeaponPartType", 9));
                                                                  f.Set("currentMoney", Value::Int(1));
                                                                  return f;
                                                                }())})),
       "'purchaseProgresses[0].weaponPartType': 9 is not a WeaponPartType", true},
      {"record missing a field",
       document("purchaseProgresses", Value::Array("PurchaseProgress", {Value::Record("PurchaseProgress",
                                                                                      [] {
                                                                                        Document f;
                                                                                        f.Set("weaponPartType",
                                                                                              Value::Enum(
                                                                                                  "WeaponPartType", 1));
                                                                                        return f;
                                                                                      }())})),
       "'purchaseProgresses[0]': missing 'currentMoney'", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.text);
    GameData data;
    Scramble(data);
    rs::log::Capture capture;
    data.Load();
    // Just one error, although each file lacks several of the seven keys: a missing key is no
    // fault and keeps its value in memory without a log line.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Errors()[0].starts_with(file.string() + ": " + c.error)) << capture.Errors()[0];
    EXPECT_EQ(data.currentLevel, 4);
    // 50 comes from the file, 12 from Scramble.
    EXPECT_EQ(data.currency, c.currencyRead ? 50 : 12);
    // Untouched by every file here.
    EXPECT_EQ(data.activatedWeaponParts, (std::vector<int32_t>{-1, 3, 0, 2, 1}));
    EXPECT_EQ(data.purchaseProgresses[0], (PurchaseProgress{WeaponPartType::LAUNCHER, 7}));
    EXPECT_TRUE(CorruptCopies().empty());  // still in place until something is written

    // The next save would lose what the file held for the bad key: it is kept aside first.
    ASSERT_TRUE(data.Save());
    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(rs::files::ReadAll(copies[0], rs::files::kMaxSaveBytes), c.text);
    // Removed so that the next case again finds exactly one copy.
    fs::remove(copies[0]);
  }
}

// Amounts no play can reach are put right on load, each logged by key, and the file kept aside.
TEST_F(SaveFile, ValuesOutOfTheirRangeAreRepairedLoggedAndTheFileKeptAside) {
  struct Case {
    const char* key;
    Value value;
    std::string error;  // after "<file>: "
  };
  // Negative amounts go to 0 and a level past the last goes to kMaxLevel. The last case lists all
  // four parts, because a part without a record would log an error of its own and break the count
  // of one.
  const std::vector<Case> cases = {
      {"currency", Value::Int(-40), "'currency' -40 is negative; using 0"},
      {"currentLevel", Value::Int(-4), "'currentLevel' -4 is negative; using 0"},
      {"currentLevel", Value::Int(INT32_MAX),
       "'currentLevel' 2147483647 is beyond the last level 999999; using 999999"},
      {"purchaseEvolveProgress", Value::Int(-1), "'purchaseEvolveProgress' -1 is negative; using 0"},
      {"tempEvolvePrice", Value::Int(-3), "'tempEvolvePrice' -3 is negative; using 0"},
      {"purchaseProgresses",
       Value::Array("PurchaseProgress",
                    {ToSaved({WeaponPartType::MUZZLE, -9}), ToSaved({WeaponPartType::SCOPE, 0}),
                     ToSaved({WeaponPartType::MAGAZINE, 0}), ToSaved({WeaponPartType::LAUNCHER, 0})}),
       "'purchaseProgresses.currentMoney' -9 is negative; using 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Document d;
    d.Set(c.key, c.value);
    Write(d);
    GameData data;
    rs::log::Capture capture;
    data.Load();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], file.string() + ": " + c.error);
    // Checked in every case, since the repair of one field must leave the others in range too.
    EXPECT_GE(data.currency, 0);
    EXPECT_TRUE(data.currentLevel >= 0 && data.currentLevel <= GameData::kMaxLevel);
    EXPECT_GE(data.purchaseEvolveProgress, 0);
    EXPECT_GE(data.tempEvolvePrice, 0);
    EXPECT_GE(data.purchaseProgresses[0].currentMoney, 0);
    // The file parsed well, but a repaired value also counts as something the save would lose, so
    // a copy is kept here as well.
    ASSERT_TRUE(data.Save());
    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    fs::remove(copies[0]);
  }
}

// Full or read-only storage: the progress stays in memory, the scene's reload reads it instead
// of the older file, and the player can be told why, once per run of failures.
TEST_F(SaveFile, AFailedSaveKeepsTheProgressForTheNextLoadAndSaysWhyOnce) {
  GameData data;
  data.currency = 10;
  data.currentLevel = 2;
  ASSERT_TRUE(data.Save());
  EXPECT_EQ(data.SaveProblem(), "");
  EXPECT_FALSE(data.TakeSaveProblemNotice());

  // Saves go to this sibling name first, so a directory sitting there makes them fail even for a
  // user who may write anywhere.
  const fs::path blocker = rs::files::TemporaryFor(file);
  fs::create_directory(blocker);  // the temporary file cannot be created
  data.currency = 60;
  data.AdvanceLevel();
  {
    rs::log::Capture capture;
    EXPECT_FALSE(data.Save());
  }
  EXPECT_EQ(data.SaveProblem(), "File exists");
  // Asking for the notice uses it up: the first call says there is something to tell, the second
  // does not.
  EXPECT_TRUE(data.TakeSaveProblemNotice());
  EXPECT_FALSE(data.TakeSaveProblemNotice());

  data.currency = 75;  // earned in a level that is then failed: dropped by the reload as ever
  // Three amounts compete here: 10 in the file, 60 from the failed save and 75 in memory. The load
  // must choose 60, with the level that went from 2 to 3 alongside it.
  data.Load();
  EXPECT_EQ(data.currency, 60);
  EXPECT_EQ(data.currentLevel, 3);
  {
    rs::log::Capture capture;
    EXPECT_FALSE(data.Save());  // the scene saves again right after loading
  }
  // This failure belongs to the same run as the first, so it does not raise the notice again.
  EXPECT_FALSE(data.TakeSaveProblemNotice());  // told already

  // With the way clear, the save writes the progress held since the first failure and clears the
  // problem. A new asset reads it back, which shows that it has reached the disk.
  fs::remove(blocker);
  ASSERT_TRUE(data.Save());
  EXPECT_EQ(data.SaveProblem(), "");
  GameData reread;
  reread.Load();
  EXPECT_EQ(reread.currency, 60);
  EXPECT_EQ(reread.currentLevel, 3);
}

// When the file as a whole cannot be read, one error covers it and no field is changed. The
// damaged bytes survive the next save in a copy, and the new file is then an ordinary save that
// later ones replace without another copy.
TEST_F(SaveFile, AnUnparsableFileKeepsTheValuesInMemoryAndIsKeptAsideBeforeTheNextSave) {
  // A cut-off object, an empty file, a root that is no object, binary bytes, a number beyond the
  // range of a double, and nesting so deep that a parser recursing on each level could run out of
  // stack. The binary text is given its length, 11, because it starts with a zero byte and would
  // otherwise end there.
  const std::vector<std::string> texts = {
      "{\"currency\": {\"type\": \"int\", \"value\": 5}",
      "",
      "[1, 2]",
      std::string("\x00\xff\xfe garbage", 11),
      "{\"currency\": {\"type\": \"int\", \"value\": 1e400}}",
      "{\"currency\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Write(text);
    GameData data;
    Scramble(data);
    rs::log::Capture capture;
    data.Load();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Errors()[0].starts_with(file.string() + ": ")) << capture.Errors()[0];
    EXPECT_TRUE(capture.Errors()[0].ends_with("; keeping the values in memory"));
    EXPECT_EQ(data.currency, 12);
    EXPECT_TRUE(CorruptCopies().empty());  // still in place until something is written

    ASSERT_TRUE(data.Save());
    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // "<file>.corrupt-yyyymmdd-hhmmss", holding the damaged bytes.
    const std::string suffix = copies[0].filename().string().substr(file.filename().string().size());
    EXPECT_EQ(suffix.size(), std::string(".corrupt-20260101-120000").size()) << suffix;
    EXPECT_EQ(rs::files::ReadAll(copies[0], rs::files::kMaxSaveBytes), text);
    // The new file holds the scrambled values, which the failed load left alone.
    GameData reread;
    reread.Load();
    ExpectSameSavedFields(reread, data);

    // The first save settled the damage, so the file now in place is not treated as damaged again.
    ASSERT_TRUE(data.Save());  // a later save does not move the good file aside
    EXPECT_EQ(CorruptCopies().size(), 1u);
    fs::remove(copies[0]);
  }
}

// A save that is a pipe hung the start; one that links to /dev/zero aborted it.
TEST_F(SaveFile, ASaveThatIsNotARegularFileIsLoggedAndTheValuesInMemoryStay) {
  // Reading /dev/zero never reaches an end, and opening a pipe for reading waits for a writer, so
  // the kind of file has to be checked before it is opened. The check must also follow the link,
  // as the link's target is what would be read.
  std::vector<std::function<void()>> plants = {[&] { fs::create_symlink("/dev/zero", file); }};
#ifndef __EMSCRIPTEN__  // the browser's in-memory files have no working pipes
  plants.push_back([&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); });
#endif
  for (const auto& plant : plants) {
    // Takes away the link itself and not its target; on the first round there is nothing to
    // remove, which is no error.
    fs::remove(file);
    plant();
    GameData data;
    Scramble(data);
    rs::log::Capture capture;
    data.Load();
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Could not read " + file.string() + ": not a regular file"});
    EXPECT_EQ(data.currency, 12);
  }
}

// With saving off (a second game on the folder, --no-save) nothing reaches the folder, and the
// level's reload still reads back what the run saved.
TEST_F(SaveFile, WithSavingOffNothingIsWrittenAndTheProgressIsKeptInMemory) {
  Write("{\"currency\": 5");  // damaged: with saving on it would be moved aside
  rs::DataFolder::SetSavingEnabled(false);
  GameData data;
  {
    rs::log::Capture capture;
    data.Load();
  }
  data.currency = 40;
  // Save reports success although the file is not touched, so the game does not tell the player
  // about a problem.
  EXPECT_TRUE(data.Save());
  data.currency = 99;
  data.Load();
  // This switch is shared by the whole process. It goes back on before the checks, and an ASSERT
  // placed earlier could leave it off for the tests that follow.
  rs::DataFolder::SetSavingEnabled(true);
  // 40 was handed to Save, 99 was not, and the 5 in the damaged file is not used.
  EXPECT_EQ(data.currency, 40);
  EXPECT_EQ(data.SaveProblem(), "");
  EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxSaveBytes), "{\"currency\": 5");
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SaveFile, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
  // A name so long that the kept-aside name (".corrupt-yyyymmdd-hhmmss" more) is not allowed,
  // while the file and its ".tmp" sibling still are.
  GameData data;
  // 230 letters and ".json" make 235 characters. With ".tmp" that is 239, within the usual limit
  // of 255 for a file name; with the 24 of the kept-aside suffix it is 259, beyond it.
  data.savePath = std::string(230, 's') + ".json";
  const fs::path damaged = temp / data.savePath;
  const std::string text = "{\"currency\": ";
  ASSERT_TRUE(rs::files::WriteAtomic(damaged, text));
  // This load finds the damage, which is what makes the next save try to keep the file aside.
  data.Load();
  data.currency = 30;

  rs::log::Capture capture;
  EXPECT_FALSE(data.Save());
  EXPECT_TRUE(capture.Contains(damaged.string() + ": not saved, the damaged file could not be kept aside"));
  EXPECT_EQ(rs::files::ReadAll(damaged, rs::files::kMaxSaveBytes), text);
  // The refused save must not forget the damage, or a second try would write over the only copy.
  EXPECT_FALSE(data.Save());  // nor by a later save
  EXPECT_EQ(rs::files::ReadAll(damaged, rs::files::kMaxSaveBytes), text);
}

// The new contents go to a temporary sibling first, so a write that fails there has not yet
// touched the save. The earlier bytes stay the same and still load, with currency 10 and not 20.
TEST_F(SaveFile, AFailedWriteIsLoggedAndLeavesThePreviousFileWhole) {
  GameData data;
  data.currency = 10;
  ASSERT_TRUE(data.Save());
  const std::optional<std::string> before = rs::files::ReadAll(file, rs::files::kMaxSaveBytes);

  fs::create_directory(rs::files::TemporaryFor(file));  // the temporary file cannot be created
  data.currency = 20;
  rs::log::Capture capture;
  EXPECT_FALSE(data.Save());
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_TRUE(capture.Errors()[0].starts_with("Could not write " + file.string())) << capture.Errors()[0];
  EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxSaveBytes), before);
  GameData reread;
  reread.Load();
  EXPECT_EQ(reread.currency, 10);
}

// Values that would make later code read out of range are put back to the authored starts.
TEST_F(SaveFile, BrokenInvariantsAreRepairedFromTheAuthoredValues) {
  // These starts differ from the built-in ones (weapon 1, levels 1 and 2, 3 paid for the scope),
  // so a repaired value shows that it came from the loaded file.
  const fs::path authored = temp / "authored.json";
  ASSERT_TRUE(rs::files::WriteAtomic(authored, R"({
    "savePath": "progress.save", "currentWeapon": 1, "activatedWeaponParts": [-1, 1, 2, 0, 0],
    "purchaseProgresses": [{"weaponPartType": "MUZZLE", "currentMoney": 0},
                           {"weaponPartType": "SCOPE", "currentMoney": 3},
                           {"weaponPartType": "MAGAZINE", "currentMoney": 0},
                           {"weaponPartType": "LAUNCHER", "currentMoney": 0}],
    "purchaseEvolveProgress": 0, "currency": 25, "currentLevel": 0, "tempEvolvePrice": 0})"));
  // The authored savePath names another save, so the fixture's path follows it; Write would
  // otherwise plant a file that Load does not look at.
  file = temp / "progress.save";

  auto ints = [](std::vector<int32_t> values) {
    std::vector<Value> items;
    for (int32_t v : values) items.push_back(Value::Int(v));
    return Value::Array("int", std::move(items));
  };
  auto records = [](std::vector<PurchaseProgress> values) {
    std::vector<Value> items;
    for (const PurchaseProgress& p : values) items.push_back(ToSaved(p));
    return Value::Array("PurchaseProgress", std::move(items));
  };
  struct Case {
    const char* key;
    Value value;
    std::string error;
    std::vector<int32_t> parts;
    int32_t weapon;
    std::vector<PurchaseProgress> progresses;
  };
  // Each part has 1 paid, unlike the authored 0 and 3, so records read from the save stand apart
  // from those added by the repair.
  const std::vector<PurchaseProgress> full = {{WeaponPartType::MUZZLE, 1},
                                              {WeaponPartType::SCOPE, 1},
                                              {WeaponPartType::MAGAZINE, 1},
                                              {WeaponPartType::LAUNCHER, 1}};
  // A list of the wrong length is replaced whole. One of the right length is mended slot by slot:
  // in {-1, 3, 7, -2, 1} the 7 and the -2 become the authored 2 and 0, while 3 and 1 stay. Missing
  // purchase records are added at the end in part order, scope with 3 and launcher with 0, and
  // those already there, even the one for NONE, keep their order and amounts.
  const std::vector<Case> cases = {
      {"activatedWeaponParts",
       ints({-1, 3, 3}),
       "'activatedWeaponParts' holds 3 levels instead of 5",
       {-1, 1, 2, 0, 0},
       0,
       full},
      {"activatedWeaponParts",
       ints({-1, 3, 7, -2, 1}),
       "'activatedWeaponParts[2]' (SCOPE) level 7 is outside 0 to 3",
       {-1, 3, 2, 0, 1},
       0,
       full},
      {"currentWeapon",
       Value::Int(3),
       "'currentWeapon' 3 is not a weapon index (0 to 2); using 1",
       {-1, 0, 0, 0, 0},
       1,
       full},
      {"purchaseProgresses",
       records({{WeaponPartType::MAGAZINE, 4}, {WeaponPartType::MUZZLE, 2}, {WeaponPartType::NONE, 9}}),
       "'purchaseProgresses' has no record for SCOPE; adding one with 3 paid",
       {-1, 0, 0, 0, 0},
       0,
       {{WeaponPartType::MAGAZINE, 4},
        {WeaponPartType::MUZZLE, 2},
        {WeaponPartType::NONE, 9},
        {WeaponPartType::SCOPE, 3},
        {WeaponPartType::LAUNCHER, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // A valid save to begin with; the case's value is set last and takes the place of the one
    // under its key, so it is the only thing to repair.
    Document d;
    d.Set("currentWeapon", Value::Int(0));
    d.Set("activatedWeaponParts", ints({-1, 0, 0, 0, 0}));
    d.Set("purchaseProgresses", records(full));
    d.Set(c.key, c.value);
    Write(d);

    GameData data;
    // Has to come before Load, which takes both the save's name and the values for the repair from
    // it.
    ASSERT_TRUE(data.LoadAuthored(authored));
    EXPECT_EQ(data.fullSavePath(), file.string());
    rs::log::Capture capture;
    data.Load();
    ASSERT_FALSE(capture.Errors().empty());
    // Only the first error is compared, as a case may log several: the -2 after the 7, or the
    // launcher after the scope.
    EXPECT_TRUE(capture.Errors()[0].starts_with(file.string() + ": " + c.error)) << capture.Errors()[0];
    EXPECT_EQ(data.activatedWeaponParts, c.parts);
    EXPECT_EQ(data.currentWeapon, c.weapon);
    EXPECT_EQ(data.purchaseProgresses, c.progresses);
  }
}

}  // namespace
}  // namespace game
