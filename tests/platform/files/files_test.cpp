#include "platform/files/files.h"

#include "platform/files/data_folder.h"
#include "platform/files/data_folder_lock.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using rs::testing::TempFolder;
namespace fs = std::filesystem;

// The browser's in-memory files have no working pipes, and nothing outside the page makes files
// there; the browser build takes no lock on its data folder either.
#ifdef __EMSCRIPTEN__
constexpr bool kNative = false;
#else
constexpr bool kNative = true;
#endif

// Directory iteration has no defined order, so the names are sorted to make two listings
// comparable. Subfolders appear by name but are not entered.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolder, SetCreatesTheFolderAndFileJoinsNames) {
  TempFolder temp;
  fs::path folder = temp / "nested/data";
  ASSERT_TRUE(rs::DataFolder::Set(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(rs::DataFolder::Path(), folder);
  EXPECT_EQ(rs::DataFolder::File("save.json"), folder / "save.json");
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsLogged) {
  TempFolder temp;
  // A regular file sits where a parent folder would be needed, so creating "blocker/data" has to
  // fail.
  rs::files::WriteAtomic(temp / "blocker", "a file, not a folder");
  rs::log::Capture capture;
  EXPECT_FALSE(rs::DataFolder::Set(temp / "blocker/data"));
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_TRUE(capture.Contains("blocker/data"));
}

// flock locks belong to an open file, so a second lock in this process stands for a second game.
TEST(DataFolderLock, TheFirstHoldsTheFolderUntilItLetsGo) {
  if (!kNative) GTEST_SKIP() << "no lock in the browser build";
  TempFolder temp;
  auto first = std::make_unique<rs::DataFolderLock>();
  EXPECT_EQ(first->Take(temp.Path()), rs::DataFolderLock::Result::Held);
  rs::DataFolderLock second;
  EXPECT_EQ(second.Take(temp.Path()), rs::DataFolderLock::Result::InUse);
  first.reset();
  EXPECT_EQ(second.Take(temp.Path()), rs::DataFolderLock::Result::Held);
}

TEST(DataFolderLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  if (!kNative) GTEST_SKIP() << "no lock in the browser build";
  TempFolder temp;
  fs::create_symlink(temp / "elsewhere", temp / std::string(rs::DataFolderLock::kFileName));
  rs::log::Capture capture;
  rs::DataFolderLock lock;
  EXPECT_EQ(lock.Take(temp.Path()), rs::DataFolderLock::Result::Unknown);
  EXPECT_EQ(capture.Errors().size(), 1u);
  EXPECT_FALSE(fs::exists(temp / "elsewhere"));
}

TEST(Files, WriteThenReadGivesTheSameBytesAndReplacesTheOldFile) {
  TempFolder temp;
  fs::path file = temp / "save.json";
  std::string bytes("first\0with a zero byte\n", 23);
  ASSERT_TRUE(rs::files::WriteAtomic(file, bytes));
  EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxContentBytes), bytes);

  ASSERT_TRUE(rs::files::WriteAtomic(file, "second"));
  EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxContentBytes), "second");
  ASSERT_TRUE(rs::files::WriteAtomic(file, ""));
  EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxContentBytes), "");
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"save.json"});  // no temporary left behind
}

TEST(Files, AMissingFileReadsAsNothingWithoutAnError) {
  TempFolder temp;
  rs::log::Capture capture;
  EXPECT_EQ(rs::files::ReadAll(temp / "absent.json", rs::files::kMaxContentBytes), std::nullopt);
  EXPECT_TRUE(capture.Errors().empty());
}

// Only regular files are read, and only up to the limit: a link to /dev/zero grew without end,
// a pipe with no writer hung the start.
TEST(Files, WhatIsNotARegularFileOrIsTooLargeIsLoggedAndReadsAsNothing) {
  TempFolder temp;
  const size_t limit = 100;
  std::ofstream(temp / "at_limit") << std::string(limit, 'x');
  std::ofstream(temp / "over_limit") << std::string(limit + 1, 'x');
  fs::create_symlink("/dev/zero", temp / "zero_link");
  fs::create_symlink("over_limit", temp / "long_link");
  struct Case {
    fs::path file;
    const char* cause;
  };
  std::vector<Case> cases = {
      {temp.Path(), "not a regular file"},           {"/dev/zero", "not a regular file"},
      {temp / "zero_link", "not a regular file"},    {temp / "over_limit", "larger than 100 bytes"},
      {temp / "long_link", "larger than 100 bytes"},
  };
  if (kNative) {
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    cases.push_back({temp / "pipe", "not a regular file"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    rs::log::Capture capture;
    EXPECT_EQ(rs::files::ReadAll(c.file, limit), std::nullopt);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Could not read " + c.file.string() + ": " + c.cause});
  }
  EXPECT_EQ(rs::files::ReadAll(temp / "at_limit", limit), std::string(limit, 'x'));
}

// Each case makes a different step of the write fail; none may touch what was there before or
// leave the temporary file behind. Root ignores read-only permissions, so a folder where the
// temporary file would go stands in for a folder we may not write to: the target exists, its
// temporary cannot be created (the same on every file system, the browser build's too).
TEST(Files, AFailedWriteReturnsFalseLogsAndLeavesThePreviousFile) {
  enum class Before { Nothing, Folder, FileAndFolderForTemporary };
  struct Case {
    const char* what;
    std::string target;
    Before before;
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"missing folder", "no/such/folder/save.json", Before::Nothing, "No such file or directory"},
      {"temporary cannot be created", "save.json", Before::FileAndFolderForTemporary, "File exists"},
      {"target is a folder", "save.json", Before::Folder, "rename failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    fs::path file = temp / c.target;
    const bool previous = c.before == Before::FileAndFolderForTemporary;
    if (previous) std::ofstream(file) << "previous";
    if (c.before == Before::Folder) fs::create_directory(file);
    if (c.before == Before::FileAndFolderForTemporary) fs::create_directory(rs::files::TemporaryFor(file));
    std::vector<std::string> before = Names(temp.Path());

    rs::log::Capture capture;
    EXPECT_FALSE(rs::files::WriteAtomic(file, "new"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Contains(file.string()));
    EXPECT_TRUE(capture.Contains(c.cause));
    if (previous) {
      EXPECT_EQ(rs::files::ReadAll(file, rs::files::kMaxContentBytes), "previous");
    }
    EXPECT_EQ(Names(temp.Path()), before);
  }
}

// Links planted in the data folder must not let a write reach the file they point to.
TEST(Files, AWriteNeverGoesThroughALink) {
  enum class Plant { AtTheTemporary, AtTheTarget, AtTheLog };
  for (Plant plant : {Plant::AtTheTemporary, Plant::AtTheTarget, Plant::AtTheLog}) {
    SCOPED_TRACE(static_cast<int>(plant));
    TempFolder temp;
    const fs::path outside = temp / "outside.txt";
    std::ofstream(outside) << "not the game's";
    const fs::path file = temp / (plant == Plant::AtTheLog ? "events.jsonl" : "save.json");
    fs::create_symlink(outside, plant == Plant::AtTheTemporary ? rs::files::TemporaryFor(file) : file);

    rs::log::Capture capture(rs::log::Level::Warning);
    for (int time = 0; time < 2; ++time) {
      if (plant == Plant::AtTheLog) {
        EXPECT_FALSE(rs::files::AppendRotating(file, "{}\n", 1000));
      } else {
        EXPECT_TRUE(rs::files::WriteAtomic(file, "new"));
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(rs::files::ReadAll(file, 100), "new");
      }
    }
    EXPECT_EQ(rs::files::ReadAll(outside, 100), "not the game's");
    // Said once, however often it is met; a planted temporary is simply replaced.
    const std::string said =
        file.string() + (plant == Plant::AtTheTarget ? " is a link; it is replaced by a plain file, and what it points "
                                                       "to is left alone"
                                                     : " is a link; nothing is written through it");
    EXPECT_EQ(capture.Lines().size(), plant == Plant::AtTheTemporary ? 0u : 1u);
    if (plant != Plant::AtTheTemporary) {
      EXPECT_EQ(capture.Count(said), 1u);
    }
    std::vector<std::string> left = {"outside.txt", file.filename().string()};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names(temp.Path()), left);
  }
}

TEST(Files, AppendRotatingKeepsTheFileAndOneOlderCopyUnderTheLimit) {
  TempFolder temp;
  const fs::path file = temp / "events.jsonl";
  for (const char* line : {"one\n", "two\n", "three\n"}) ASSERT_TRUE(rs::files::AppendRotating(file, line, 10));
  EXPECT_EQ(rs::files::ReadAll(file, 100), "three\n");
  EXPECT_EQ(rs::files::ReadAll(fs::path(file) += ".1", 100), "one\ntwo\n");
  if (!kNative) return;
  ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
  rs::log::Capture capture;
  EXPECT_FALSE(rs::files::AppendRotating(temp / "pipe", "x", 10));  // fails at once, never waits
  EXPECT_EQ(capture.Errors().size(), 1u);
}

// Names from content become parts of paths: nothing that could climb out or point elsewhere.
TEST(Files, APlainNameHasNoSeparatorNoClimbAndOnlyNameCharacters) {
  for (const char* name : {"Level_01", "Data.GameData", "gun", "a-b.c.json", "x"})
    EXPECT_TRUE(rs::files::IsPlainName(name)) << name;
  const std::string tooLong(101, 'a');
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../escaped_save", "a/b", "/abs", "a\\b", "a..b", "x y", "caf\xc3\xa9",
                                std::string("a\0b", 3), tooLong})
    EXPECT_FALSE(rs::files::IsPlainName(name)) << name;
}

TEST(Files, MoveAsideKeepsTheDamagedFileUnderATimeStampedName) {
  TempFolder temp;
  fs::path file = temp / "save.json";
  ASSERT_TRUE(rs::files::WriteAtomic(file, "damaged one"));
  auto first = rs::files::MoveAside(file, "corrupt");
  ASSERT_TRUE(first);
  ASSERT_TRUE(rs::files::WriteAtomic(file, "damaged two"));
  auto second = rs::files::MoveAside(file, "corrupt");
  ASSERT_TRUE(second);

  EXPECT_FALSE(fs::exists(file));
  EXPECT_NE(*first, *second);  // two moves in the same second must not overwrite each other
  EXPECT_EQ(rs::files::ReadAll(*first, rs::files::kMaxContentBytes), "damaged one");
  EXPECT_EQ(rs::files::ReadAll(*second, rs::files::kMaxContentBytes), "damaged two");
  std::string name = first->filename().string();
  ASSERT_EQ(name.size(), std::string("save.json.corrupt-yyyymmdd-hhmmss").size());
  EXPECT_EQ(name.substr(0, 18), "save.json.corrupt-");
  EXPECT_EQ(name[26], '-');
}

TEST(Files, MoveAsideOfAMissingFileIsLogged) {
  TempFolder temp;
  rs::log::Capture capture;
  EXPECT_EQ(rs::files::MoveAside(temp / "absent.json", "corrupt"), std::nullopt);
  EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
