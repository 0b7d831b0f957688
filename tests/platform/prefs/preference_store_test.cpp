/*
 * Exercises a store of named integers kept in a JSON file. Each test works in a fresh temporary
 * folder, sets values or plants a file, then checks memory, the log and the folder. Opening a
 * second store on the same path shows what reached the disk, since it shares no memory with the
 * first. Log captures start just before the calls under test, so the error counts belong to those
 * calls.
 */
#include "platform/prefs/preference_store.h"

#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;
using rs::PreferenceStore;
using rs::testing::TempFolder;

// Files in the folder whose names start with `prefix`.
size_t CountFiles(const fs::path& folder, const std::string& prefix) {
  size_t count = 0;
  // rfind with position 0 can match only at the start of the name, so each comparison adds 1 for a
  // match and 0 otherwise.
  for (const auto& entry : fs::directory_iterator(folder))
    count += entry.path().filename().string().rfind(prefix, 0) == 0;
  return count;
}

TEST(PreferenceStore, ValuesAreSavedAtOnceAndReadByTheNextStore) {
  TempFolder temp;
  // A store made without a path takes its file from the data folder, so the folder has to be set
  // first.
  rs::DataFolder::Set(temp.Path());
  {
    PreferenceStore store;
    EXPECT_EQ(store.File(), temp / "preferences.json");
    EXPECT_FALSE(store.HasKey("musicOn"));
    EXPECT_EQ(store.GetInt("musicOn"), 0);
    EXPECT_EQ(store.GetInt("musicOn", 1), 1);
    store.SetInt("musicOn", 0);
    store.SetInt("hapticsEnabled", 1);
    store.SetInt("bestLevel", INT32_MIN);
    store.SetInt("hapticsEnabled", 7);
    store.DeleteKey("bestLevel");
    store.DeleteKey("neverSet");
    EXPECT_TRUE(store.HasKey("musicOn"));
    // The fallback of 1 differs from the stored 0, so a lost key cannot pass for a saved zero.
    EXPECT_EQ(store.GetInt("musicOn", 1), 0);
  }
  PreferenceStore reread(temp / "preferences.json");  // no Save() was called
  EXPECT_EQ(reread.GetInt("musicOn", 1), 0);
  EXPECT_EQ(reread.GetInt("hapticsEnabled"), 7);
  EXPECT_FALSE(reread.HasKey("bestLevel"));
  // The exact text fixes the format: keys sorted by name although musicOn was set first, a
  // two-space indent and a final newline.
  EXPECT_EQ(rs::files::ReadAll(temp / "preferences.json", rs::files::kMaxPreferencesBytes),
            "{\n  \"hapticsEnabled\": 7,\n  \"musicOn\": 0\n}\n");
}

TEST(PreferenceStore, AMissingFileIsAFirstRunNotAnError) {
  TempFolder temp;
  rs::log::Capture capture;
  PreferenceStore store(temp / "preferences.json");
  EXPECT_TRUE(store.Load());
  EXPECT_FALSE(store.HasKey("musicOn"));
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_FALSE(fs::exists(store.File()));  // nothing is written until something is set
}

TEST(PreferenceStore, ADamagedFileIsLoggedKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Case holds bare pointers, so this string needs a name and must outlive the table that uses its
  // c_str().
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');  // overflowed the stack
  const std::vector<Case> cases = {
      {"{\"musicOn\": 1,\n \"hapticsEnabled\" 0}", "invalid JSON at line 2, column 19 (byte 34): syntax error"},
      {"", "invalid JSON at line 1, column 1 (byte 1): syntax error"},
      {"[1, 2]", "expected a JSON object of integers, found [1,2]"},
      {"{\"musicOn\": 1e400}", "invalid JSON: number overflow"},
      {deep.c_str(), "invalid JSON: arrays and objects nested deeper than 64 levels (byte 65)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new folder for each case keeps the count of set-aside files at one.
    TempFolder temp;
    fs::path file = temp / "preferences.json";
    ASSERT_TRUE(rs::files::WriteAtomic(file, c.text));

    rs::log::Capture capture;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("musicOn"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    // Only the start of the message is compared, so the parser may add detail after the expected
    // text.
    EXPECT_EQ(capture.Errors()[0].rfind(file.string() + ": " + c.error, 0), 0u) << capture.Errors()[0];
    EXPECT_EQ(CountFiles(temp.Path(), "preferences.json.corrupt-"), 1u);

    // A store that began with a damaged file must still accept and save new values.
    store.SetInt("musicOn", 1);
    EXPECT_EQ(PreferenceStore(file).GetInt("musicOn"), 1);
  }
}

TEST(PreferenceStore, AValueThatIsNotAnIntIsDroppedAndTheRestKept) {
  TempFolder temp;
  fs::path file = temp / "preferences.json";
  ASSERT_TRUE(rs::files::WriteAtomic(file, R"({"musicOn": 1, "volume": 0.5, "tutorialSeen": 1})"));
  rs::log::Capture capture;
  PreferenceStore store(file);
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{
                                  file.string() + ": 'volume' must be a whole number in the int32 range, found 0.5"});
  EXPECT_EQ(store.GetInt("musicOn"), 1);
  EXPECT_EQ(store.GetInt("tutorialSeen"), 1);
  EXPECT_FALSE(store.HasKey("volume"));
  // The damaged original is kept, and the good keys are written back in its place.
  EXPECT_EQ(CountFiles(temp.Path(), "preferences.json.corrupt-"), 1u);
  EXPECT_EQ(PreferenceStore(file).GetInt("tutorialSeen"), 1);
}

TEST(PreferenceStore, ReloadingADamagedFileKeepsTheValuesInMemory) {
  TempFolder temp;
  fs::path file = temp / "preferences.json";
  PreferenceStore store(file);
  store.SetInt("musicOn", 1);
  // This replaces the file behind the open store's back, so memory and disk now disagree.
  ASSERT_TRUE(rs::files::WriteAtomic(file, "{ truncated"));

  rs::log::Capture capture;
  // Unlike construction on a damaged file, a failed reload has earlier values to fall back on, and
  // must not clear them.
  EXPECT_FALSE(store.Load());
  EXPECT_EQ(capture.Errors().size(), 1u);
  EXPECT_EQ(store.GetInt("musicOn"), 1);
  EXPECT_EQ(PreferenceStore(file).GetInt("musicOn"), 1);  // and saved in place of the damaged file
}

TEST(PreferenceStore, AFailedSaveIsLoggedAndTheValueKeptInMemory) {
  TempFolder temp;
  // Nothing creates the "missing" folder, so the write has nowhere to go.
  PreferenceStore store(temp / "missing/preferences.json");
  rs::log::Capture capture;
  store.SetInt("musicOn", 1);
  EXPECT_EQ(store.GetInt("musicOn"), 1);
  EXPECT_EQ(capture.Errors().size(), 1u);
  EXPECT_FALSE(store.Save());
}

TEST(PreferenceStore, TheSharedStoreFollowsTheFileItIsPointedAt) {
  rs::testing::TempFolder folder;
  rs::PreferenceStore& shared = rs::PreferenceStore::UseSharedFile(folder / "a.json");
  shared.SetInt("mmvibratrion", 0);
  rs::PreferenceStore& again = rs::PreferenceStore::UseSharedFile(folder / "b.json");
  EXPECT_EQ(&again, &shared);  // the same store, so nothing that holds it is left dangling
  EXPECT_FALSE(again.HasKey("mmvibratrion"));
  // Going back to the first file must bring back its 0; the fallback of 1 below would reveal a key
  // that was not reloaded.
  rs::PreferenceStore::UseSharedFile(folder / "a.json");
  EXPECT_EQ(rs::PreferenceStore::Shared().GetInt("mmvibratrion", 1), 0);
}

}  // namespace
